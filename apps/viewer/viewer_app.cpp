#include "apps/viewer/viewer_app.h"

#include <GL/gl.h>
#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <iostream>
#include <ostream>

#include <cstdlib>
#include <cstring>

#include "apps/seaside/autopilot.h"
#include "apps/seaside/autopilot_progress.h"
#include "apps/seaside/headless_runner.h"
#include "apps/seaside/input_script.h"
#include "apps/seaside/run_statistics.h"
#include "apps/viewer/developer_panels.h"
#include "apps/viewer/frame_times.h"
#include "apps/viewer/gallery.h"
#include "apps/viewer/game_session.h"
#include "apps/viewer/goal_framing.h"
#include "apps/viewer/painted_layout.h"
#include "apps/viewer/pointer_input.h"
#include "apps/viewer/screen_mapping.h"
#include "apps/viewer/screenshot.h"
#include "apps/viewer/sound_output.h"
#include "apps/viewer/ui_painter.h"
#include "apps/viewer/world_renderer.h"
#include "engine/audio/audio_device.h"
#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "engine/time/time.h"

namespace seaside::viewer {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool Capturing(const ViewerOptions& options) {
    return !options.screenshot.empty() || options.framesGiven || !options.gallery.empty();
}

// Where the window opens: its asked size, made smaller (keeping its shape) when it would not fit on
// the display's usable area, and centred there. A capture keeps its exact size: its pictures are
// compared pixel by pixel.
SDL_Rect WindowPlace(const ViewerOptions& options) {
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    SDL_Rect usable;
    if (Capturing(options) || SDL_GetDisplayUsableBounds(0, &usable) != 0) return place;
    const float room = 0.92f;  // the window's frame and title need some of it
    const float shrink = std::min({1.0f, usable.w * room / static_cast<float>(options.width),
                                   usable.h * room / static_cast<float>(options.height)});
    place.w = static_cast<int>(static_cast<float>(options.width) * shrink);
    place.h = static_cast<int>(static_cast<float>(options.height) * shrink);
    place.x = usable.x + (usable.w - place.w) / 2;
    place.y = usable.y + (usable.h - place.h) / 2;
    return place;
}

// The window, its GL context and Dear ImGui, torn down in reverse.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;

    // False with the message written; `noDisplay` tells a machine without a display (exit 2).
    bool Open(const ViewerOptions& options, std::ostream& err, bool& noDisplay) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            err << "seaside-viewer: no display to open a window on: " << SDL_GetError() << '\n';
            noDisplay = true;
            return false;
        }
        // Without a display SDL may fall back to drawing nowhere; only a chosen driver may do that.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!std::getenv("SDL_VIDEODRIVER") && driver && std::strcmp(driver, "x11") != 0 &&
            std::strcmp(driver, "wayland") != 0) {
            err << "seaside-viewer: no display to open a window on (the only video driver is '" << driver
                << "'); the headless runner `seaside` plays without one\n";
            noDisplay = true;
            return false;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        const SDL_Rect place = WindowPlace(options);
        window = SDL_CreateWindow("Seaside", place.x, place.y, place.w, place.h,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            err << "seaside-viewer: no window can be opened: " << SDL_GetError() << '\n';
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            err << "seaside-viewer: no OpenGL 3.3 core context: " << SDL_GetError() << '\n';
            return false;
        }
        SDL_GL_MakeCurrent(window, context);
        // Captures run as fast as they can; a person gets frames paced by the display.
        SDL_GL_SetSwapInterval(Capturing(options) ? 0 : 1);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the working folder
        ImGui_ImplSDL2_InitForOpenGL(window, context);
        ImGui_ImplOpenGL3_Init("#version 330 core");
        imgui = true;
        return true;
    }

    ~Window() {
        if (imgui) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// "probe PATH at X Y" in window pixels, or "probe PATH not on screen": lets a capture check what it
// shows without knowing the camera.
void PrintProbe(const std::string& path, const View& view, std::ostream& out) {
    const Scene* scene = SceneManager::ActiveScene();
    const GameObject* object = scene ? scene->Find(path) : nullptr;
    Vector2 window;
    if (object && view.ToWindow(object->GetTransform().Position(), window)) {
        out << "probe " << path << " at " << window.x << ' ' << window.y << '\n';
        return;
    }
    out << "probe " << path << " not on screen\n";
}

// A machine without a display is told so at once, before the level is built.
bool DisplayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

// Measures in drawable pixels, which on a high-DPI display can outnumber the window's own units. A
// size of 0 becomes 1, so that a ratio taken from it does not divide by zero.
ScreenMapping Mapping(SDL_Window* window) {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

}  // namespace

// The player's side of a frame before the game steps: the autopilot, the input script or the
// gallery write the input state, as the window's events already did.
struct Players {
    std::vector<KeyPress> presses;
    std::optional<app::InputScriptPlayer> script;
    std::optional<app::Autopilot> autopilot;
    std::optional<app::AutopilotProgress> progress;
    std::optional<Gallery> gallery;
    bool autopilotDone = false;

    // `frame`: the frame about to run, counted from 1.
    void BeforeFrame(long frame) {
        for (const KeyPress& press : presses) {
            if (press.frame == frame) Input::State().KeyDown(press.key);
            if (press.frame + 1 == frame) Input::State().KeyUp(press.key);
        }
        if (autopilot && !autopilotDone) autopilot->BeforeFrame();
        if (script) script->BeforeFrame();
        if (gallery) gallery->BeforeFrame();
    }
    void AfterFrame() {
        if (!autopilot || autopilotDone) return;
        autopilot->AfterFrame();
        progress->AfterFrame(*autopilot);
        if (autopilot->Finished() || autopilot->Stalled()) {
            progress->Finish(*autopilot);
            autopilotDone = true;
        }
    }
};

// The one place where the viewer steps the game: one frame of `seconds`, after which the frame's
// draw list holds what the game shows (the viewer asks for it; an undrawn frame fills nothing).
const DrawList& StepGameFrame(float seconds) {
    DrawList::Current().RequestFrame();
    Application::StepFrame(seconds);
    return DrawList::Current();
}

int RunViewer(const ViewerOptions& options, std::ostream& out, std::ostream& err) {
    if (!DisplayNamed()) {
        err << "seaside-viewer: no display to open a window on (DISPLAY is not set); the headless runner "
               "`seaside` plays without one\n";
        return app::ExitUsage;
    }
    Players players;
    players.presses = options.presses;
    if (!options.game.inputScript.empty()) {
        app::InputScript script;
        if (std::string error; !app::ReadInputScript(options.game.inputScript, script, error)) {
            err << "seaside-viewer: " << error << '\n';
            return app::ExitUsage;
        }
        players.script.emplace(std::move(script));
    }
    const bool gallery = !options.gallery.empty();
    if (gallery) {
        std::error_code failed;
        std::filesystem::create_directories(options.gallery, failed);
        if (failed) {
            err << "seaside-viewer: --gallery: cannot make the directory '" << options.gallery << "': " << failed.message() << '\n';
            return app::ExitUsage;
        }
        players.gallery.emplace(options.gallery);
    }
    if (options.game.autopilot || gallery) {
        players.autopilot.emplace(app::AutopilotSettingsFor(options.game));
        players.progress.emplace(out, &out == &std::cout && app::StandardOutputIsTerminal());
    }
    // The level starts before the window opens: broken content or an unreadable save stops the run
    // with its message.
    GameSession session;
    int exitCode = app::ExitOk;
    if (!session.Start(options, err, exitCode)) return exitCode;
    Window window;
    if (bool noDisplay = false; !window.Open(options, err, noDisplay)) {
        session.End(err);
        return noDisplay ? app::ExitUsage : app::ExitFailure;
    }
    SoundOutput sound;
    AudioDevice::Current().SetOutput(&sound);
    DrawList::Current().SetWorldTextsWanted(true);

    {
        WorldRenderer world;
        UiPainter ui;
        PointerInput pointer;
        DeveloperPanels panels;
        GoalFraming framing;
        PaintedLayout layout;
        panels.SetVisible(options.developerPanels);
        FrameTimes times;
        const RunStatistics statistics;  // the autopilot's money lines at the end
        bool running = true;
        long frame = 0;
        Clock::time_point last = Clock::now();
        const bool fixedStep = options.frameTimeGiven || gallery;
        long framesAfterAutopilot = 0;
        while (running) {
            const Clock::time_point frameStart = Clock::now();
            ScreenMapping screen = Mapping(window.window);
            SDL_Event event;
            while (SDL_PollEvent(&event)) {
                ImGui_ImplSDL2_ProcessEvent(&event);
                if (event.type == SDL_QUIT) running = false;
                if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                    (event.key.keysym.sym == SDLK_F12 || event.key.keysym.sym == SDLK_BACKQUOTE))
                    panels.Toggle();
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    Application::SetPaused(true);
                if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_RESTORED)
                    Application::SetPaused(false);
                const ImGuiIO& io = ImGui::GetIO();
                pointer.Handle(event, screen, io.WantCaptureMouse, io.WantCaptureKeyboard);
            }
            if (!running) break;
            if (!session.Started()) break;

            // The game's screen follows the window's shape; the UI keeps its authored scale.
            for (Camera* camera : Camera::AllCameras()) camera->SetViewportSize(screen.GameSize());
            players.BeforeFrame(frame + 1);
            pointer.BeforeFrame(screen);
            const Clock::time_point now = Clock::now();
            const float dt = fixedStep ? options.game.frameTime
                                       : static_cast<float>(std::chrono::duration<double>(now - last).count());
            last = now;
            const Clock::time_point stepStart = Clock::now();
            const DrawList& drawn = StepGameFrame(dt);
            players.AfterFrame();
            sound.Follow();
            const Clock::time_point stepEnd = Clock::now();
            ++frame;

            const bool lastFrame = options.game.frames > 0 && frame >= options.game.frames;
            std::string galleryShot;
            if (players.gallery) galleryShot = players.gallery->AfterFrame(players.autopilot->View(), drawn);
            // The gallery steps many frames between its pictures: it shows every 120th to say it runs.
            const bool draw = !gallery || !galleryShot.empty() || frame % 120 == 0;
            // The framing eases every frame, drawn or not, so a gallery picture sees it settled.
            const int w = static_cast<int>(screen.windowWidth), h = static_cast<int>(screen.windowHeight);
            const Camera* camera = Camera::Main();
            View view;
            if (camera)
                view = framing.Frame(View::Of(*camera, w, h), dt, players.gallery ? &players.gallery->Subjects() : nullptr);
            if (draw) {
                ImGui_ImplOpenGL3_NewFrame();
                ImGui_ImplSDL2_NewFrame();
                ImGui::NewFrame();
                if (camera) {
                    world.Draw(drawn, view, Time::TimeSinceStart());
                    sound.SetListener(view.position, view.rotation * Vector3(1, 0, 0));
                } else {
                    world.DrawEmpty(w, h);
                }
                if (lastFrame && !options.worldScreenshot.empty()) {
                    std::string error;
                    if (!WriteScreenshot(options.worldScreenshot, w, h, error)) {
                        err << "seaside-viewer: " << error << '\n';
                        exitCode = app::ExitFailure;
                    }
                }
                ui.Paint(drawn, camera ? &view : nullptr, screen, pointer.Stick(), pointer.Pressed(), pointer.Editing(),
                         Time::TimeSinceStart(), layout);
                panels.Draw(times, world.DrawCalls(), sound.PlayingVoices(), sound.IsOpen());
                ImGui::Render();
                ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
                glFinish();
                if (lastFrame && !options.probe.empty()) PrintProbe(options.probe, view, out);
                std::string shot = !galleryShot.empty() ? galleryShot : lastFrame ? options.screenshot : std::string();
                if (!shot.empty()) {
                    std::string error;
                    if (!WriteScreenshot(shot, w, h, error)) {
                        err << "seaside-viewer: " << error << '\n';
                        exitCode = app::ExitFailure;
                    }
                    if (gallery) out << "gallery: " << shot << '\n';
                }
                if (lastFrame && !options.layout.empty() && !layout.Write(options.layout, err)) exitCode = app::ExitFailure;
                SDL_GL_SwapWindow(window.window);
            }
            const Clock::time_point drawEnd = Clock::now();
            if (draw) times.Add(Milliseconds(stepStart, stepEnd), Milliseconds(stepEnd, drawEnd), Milliseconds(frameStart, drawEnd));
            if (lastFrame || (players.gallery && players.gallery->Done())) running = false;
            if (gallery && players.autopilotDone && ++framesAfterAutopilot > 2 * Gallery::kSettleFrames) running = false;
        }
        if (options.reportFrameTimes) out << times.Summary();
        if (players.autopilot)
            for (const std::string& line : statistics.MoneySummaryLines()) out << line << '\n';
        if (players.gallery && !players.gallery->Done()) {
            std::string missing;
            for (const std::string& name : players.gallery->Missing()) missing += " " + name;
            err << "seaside-viewer: --gallery: the run ended before these pictures:" << missing << '\n';
            exitCode = app::ExitFailure;
        }
    }
    // Closing the window counts as the app being paused: pause handlers save, the next start resumes.
    const int endCode = session.End(err);
    AudioDevice::Current().SetOutput(nullptr);
    return exitCode != app::ExitOk ? exitCode : endCode;
}

}  // namespace seaside::viewer
