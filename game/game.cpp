// The seaside_game library: every subsystem under game/ registers its types from its own files.
