#pragma once
// ValidateContent: checks a whole content directory without running any lifecycle step: the build
// list, every scene (scenes/**), every prefab (prefabs/**) and every data asset (assets/**), then asks
// each loaded component and asset that implements IContentCheck. Objects are built dormant into the
// template scene and discarded; assets are loaded into a private database without OnLoaded. Each
// problem is listed once, in the order found.
//
// The content is valid when there is no error; warnings (from the checks) never change that. The
// one-argument form returns the errors only, for callers that treat any result as broken content;
// the other also hands back the warnings, for listings such as the runner's --check.
#include <string>
#include <vector>

#include "engine/content/content_error.h"

namespace seaside {

std::vector<ContentError> ValidateContent(const std::string& directory);
std::vector<ContentError> ValidateContent(const std::string& directory, std::vector<ContentError>& warnings);

}  // namespace seaside
