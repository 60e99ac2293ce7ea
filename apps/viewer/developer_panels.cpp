/*
 * Draws one ImGui window of developer information, rebuilt from live state on each call. Draw lays
 * out the window and calls a helper for each section whose header is open, so a collapsed section
 * costs no walk over its data. The helpers keep no state of their own: they read the current draw
 * list, click targets, audio log and active scene, and the time scale slider and press buttons act
 * on the game at once.
 */
#include "apps/viewer/developer_panels.h"

#include <imgui.h>

#include <algorithm>

#include "engine/ui/click_targets.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/draw/draw_list.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace seaside::viewer {
namespace {

void ObjectTree(GameObject& object) {
    const auto& children = object.GetTransform().Children();
    const ImGuiTreeNodeFlags flags = children.empty() ? ImGuiTreeNodeFlags_Leaf : 0;
    // The grey is popped right after the label, before the children are drawn, so each object is
    // coloured by its own flag and not by its parent's.
    if (!object.ActiveSelf()) ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(150, 150, 150, 255));
    // The object's address serves as the ImGui id, which keeps objects with equal names apart.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.Name().c_str());
    if (!object.ActiveSelf()) ImGui::PopStyleColor();
    // TreePop belongs only to a node that reported open, hence the return before it.
    if (!open) return;
    for (const Transform* child : children) ObjectTree(child->GetGameObject());
    ImGui::TreePop();
}

void FramePanel(const FrameTimes& times, int drawCalls) {
    // The rate comes from the smoothed frame time: 20 ms shows as 50 fps, and 0 stands in until a
    // frame has been timed.
    ImGui::Text("%.0f fps: game step %.2f ms, drawing %.2f ms", times.RecentFrame() > 0 ? 1000.0 / times.RecentFrame() : 0.0,
                times.RecentStep(), times.RecentDraw());
    ImGui::Text("frame %ld, game time %.1f s, %d draw calls", times.Frames(), Time::TimeSinceStart(), drawCalls);
    float scale = Time::TimeScale();
    if (ImGui::SliderFloat("time scale", &scale, 0.0f, 4.0f, "%.2f")) Time::SetTimeScale(scale);
}

void DrawListPanel() {
    const DrawList& list = DrawList::Current();
    ImGui::Text("shapes %zu, lines %zu, effects %zu", list.Shapes().size(), list.Lines().size(), list.Effects().size());
    ImGui::Text("UI rects %zu, texts %zu, controls %zu, world texts %zu", list.Rects().size(), list.Texts().size(),
                ClickTargets::Current().Controls().size(), list.WorldTexts().size());
    if (const Camera* camera = Camera::Main()) {
        const Vector3 p = camera->GetTransform().Position();
        const Vector3 e = camera->GetTransform().EulerAngles();
        ImGui::Text("camera at (%.1f, %.1f, %.1f), turned (%.0f, %.0f, %.0f), fov %.0f", p.x, p.y, p.z, e.x, e.y, e.z,
                    camera->FieldOfView());
    }
}

void ControlsPanel() {
    int id = 0;
    for (const ClickTarget& c : ClickTargets::Current().Controls()) {
        Component* control = c.control.Get();
        // A target's component may be gone while the target is still listed; such entries are
        // skipped.
        if (!control) continue;
        // Each "press" button has the same label, so the pushed number is what tells ImGui which
        // one was clicked.
        ImGui::PushID(id++);
        if (ImGui::SmallButton("press")) {
            if (auto* button = dynamic_cast<Button*>(control)) button->Click();
            else if (auto* toggle = dynamic_cast<Toggle*>(control)) toggle->Click();
        }
        ImGui::SameLine();
        const auto* toggle = dynamic_cast<Toggle*>(control);
        ImGui::Text("%s %s%s", control->GetGameObject().Name().c_str(), toggle ? "(toggle)" : "(button)",
                    toggle ? (toggle->IsOn() ? " on" : " off") : "");
        ImGui::PopID();
    }
}

void SoundPanel(int playingVoices, bool soundOpen) {
    const PlayLog& log = AudioDevice::Current().Log();
    ImGui::Text("%s, %d voices playing; %zu sounds and %zu haptics so far", soundOpen ? "sound on" : "no sound device",
                playingVoices, log.Sounds().size(), log.Haptics().size());
    const auto& sounds = log.Sounds();
    // Shows the last eight sounds, oldest first: with 11 logged it starts at index 3. The size is
    // compared first because subtracting 8 from a smaller unsigned size would wrap around.
    for (std::size_t i = sounds.size() > 8 ? sounds.size() - 8 : 0; i < sounds.size(); ++i) {
        const SoundRecord& s = sounds[i];
        ImGui::Text("%7.2f s  %s  %.2f%s", s.time, s.clip ? s.clip->DisplayName().c_str() : "?", s.Audible(),
                    s.spatial ? " (positioned)" : "");
    }
}

}  // namespace

void DeveloperPanels::Draw(const FrameTimes& times, int drawCalls, int playingVoices, bool soundOpen) {
    if (!_visible) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.8f);
    // Begin clears _visible when the window's close button is used. It returns false when the
    // window is collapsed or clipped, and End must be called even then.
    if (!ImGui::Begin("Developer (F12)", &_visible, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::End();
        return;
    }
    if (ImGui::CollapsingHeader("Frame", ImGuiTreeNodeFlags_DefaultOpen)) FramePanel(times, drawCalls);
    if (ImGui::CollapsingHeader("Draw list and camera", ImGuiTreeNodeFlags_DefaultOpen)) DrawListPanel();
    if (ImGui::CollapsingHeader("UI controls")) ControlsPanel();
    if (ImGui::CollapsingHeader("Sound and haptics")) SoundPanel(playingVoices, soundOpen);
    if (ImGui::CollapsingHeader("Scene")) {
        if (Scene* scene = SceneManager::ActiveScene())
            for (GameObject* root : scene->RootObjects()) ObjectTree(*root);
    }
    ImGui::End();
}

}  // namespace seaside::viewer
