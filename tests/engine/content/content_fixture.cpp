/*
 * Provides the throwaway directories in which content tests write their files, and registers the
 * test types under the names that content uses. A directory is made by the constructor, filled
 * through Write() and deleted by the destructor. The registrations tie strings such as "_capacity"
 * to members; helper members such as loadedCalls are left out, so content cannot set them.
 */
#include "content_fixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace seaside::test {

TempContent::TempContent() {
    // The counter separates directories within one process, and the process id separates test
    // programs running at once.
    static std::atomic<int> counter{0};
    const auto dir = std::filesystem::temp_directory_path() /
                     ("seaside_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    // Clears leftovers of an earlier process that had the same id.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    _dir = dir.string();
}

TempContent::~TempContent() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::filesystem::remove_all(_dir, ec);
}

void TempContent::Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path full = std::filesystem::path(_dir) / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return.
    std::ofstream(full, std::ios::binary) << text;
}

void TempContent::Remove(const std::string& path) const {
    std::filesystem::remove(std::filesystem::path(_dir) / path);
}

std::string FixtureDir(const std::string& name) {
    return std::string(SEASIDE_TEST_DATA_DIR) + "/content/" + name;
}

}  // namespace seaside::test

namespace seaside {
using namespace seaside::test;

SEASIDE_REGISTER(CtResource) {
    t.Field("_id", &CtResource::_id)
        .Field("_startAmount", &CtResource::_startAmount)
        .Field("_exchange", &CtResource::_exchange);
}
SEASIDE_REGISTER(CtPrice) {
    t.Implements<IContentCheck>().Field("_resource", &CtPrice::_resource).Field("_amount", &CtPrice::_amount);
}
SEASIDE_REGISTER_INTERFACE(ICtUsable)
SEASIDE_REGISTER(CtLamp) {
    t.Field("_brightness", &CtLamp::_brightness)
        .Method("TurnOn", &CtLamp::TurnOn)
        .Method("SetBrightness", &CtLamp::SetBrightness);
}
SEASIDE_REGISTER(CtCrate) {
    t.Implements<ICtUsable>()
        .Field("_capacity", &CtCrate::_capacity, FieldRange{0, 1000})
        .Field("_weight", &CtCrate::_weight)
        .Field("_label", &CtCrate::_label)
        .Field("_offset", &CtCrate::_offset)
        .Field("_content", &CtCrate::_content)
        .Field("_lid", &CtCrate::_lid)
        .Field("_neighbour", &CtCrate::_neighbour)
        .Field("_anchor", &CtCrate::_anchor)
        .Field("_usable", &CtCrate::_usable)
        .Field("_accepted", &CtCrate::_accepted)
        .Field("_onOpened", &CtCrate::_onOpened)
        .Method("Open", &CtCrate::Open);
}
SEASIDE_REGISTER(CtKeeper) {}
SEASIDE_REGISTER(CtSceneSwitch) {
    t.Field("_sceneIndex", &CtSceneSwitch::_sceneIndex);
}
SEASIDE_REGISTER(CtChecked) {
    t.Implements<IContentCheck>().Field("_required", &CtChecked::_required);
}

}  // namespace seaside
