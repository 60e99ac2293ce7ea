#pragma once
// Whole-file text I/O for game code. Every failure is logged (Log::Error, naming the path and the
// reason) and reported in the return value; nothing throws.
//
// WriteText replaces the file atomically (see atomic_write.h): after a crash at any moment the
// file holds either its old or its new content. It does not create missing folders; call
// CreateDirectories first where the folder may not exist yet.
#include <optional>
#include <string>
#include <string_view>

namespace seaside::Files {

bool Exists(const std::string& path);
// The whole content; none (and a logged error) if the file is missing or cannot be read.
std::optional<std::string> ReadText(const std::string& path);
bool WriteText(const std::string& path, std::string_view text);
// A missing file is no error.
bool Delete(const std::string& path);
// Moves or renames a file; replaces `to` if it exists.
bool Move(const std::string& from, const std::string& to);
// Creates the folder and its missing parents; an existing folder is no error.
bool CreateDirectories(const std::string& path);
// Renames a file to "<path>.<label>-<n>" with the lowest n not taken yet, so earlier copies are
// kept (e.g. "SaveData.damaged-2"). Returns the new path, or none (logged) if the move failed.
std::optional<std::string> MoveAside(const std::string& path, std::string_view label);

// Joins with '/': Combine("a", "b") == "a/b", Combine("a/", "b") == "a/b"; an empty part or an
// absolute `second` yields the other / `second` unchanged.
std::string Combine(std::string_view first, std::string_view second);
// "a/b/c.txt" -> "a/b"; "/c.txt" -> "/"; "c.txt" -> "".
std::string DirectoryOf(std::string_view path);
// "a/b/c.txt" -> "c.txt".
std::string FileNameOf(std::string_view path);

}  // namespace seaside::Files
