/*
 * Runs the game in a window as one loop: events, input, game step, drawing and swap, until the
 * window closes, the session stops or the frame limit is reached. The level starts before the
 * window opens and is ended on both ways out after that. Teardown depends on scope: the objects of
 * the inner block go while the GL context still exists, then the session ends, the sound output is
 * detached, and the outer locals are destroyed in reverse. One ScreenMapping serves a whole frame,
 * so input, cameras and drawing agree on the size.
 */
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
#include <ostream>

#include "apps/seaside/input_script.h"
#include "apps/viewer/developer_panels.h"
#include "apps/viewer/frame_times.h"
#include "apps/viewer/game_session.h"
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
#include "engine/render/draw_list.h"

namespace seaside::viewer {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The window, its GL context and Dear ImGui, torn down in reverse.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool imgui = false;

    // Each failing step returns at once with the members filled so far; the destructor tests each
    // of them, so a half-opened window is torn down as well.
    bool Open(const ViewerOptions& options, std::ostream& err) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
            err << "seaside-viewer: no window can be opened: " << SDL_GetError() << '\n';
            return false;
        }
        // SDL reads these attributes when the window and context are created, so they have to be
        // set before both calls below.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("Seaside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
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
        SDL_GL_SetSwapInterval(options.screenshot.empty() && !options.framesGiven ? 1 : 0);
        IMGUI_CHECKVERSION();
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the working folder
        ImGui_ImplSDL2_InitForOpenGL(window, context);
        ImGui_ImplOpenGL3_Init("#version 330 core");
        // Set only after both backends are up, since the destructor shuts down both when it is
        // true.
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

// A clear sans-serif face when the system has one (fonts-dejavu-core), else ImGui's own.
ImFont* LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    // Added first, so it stays at index 0: ImGui uses it for text drawn with no other font pushed,
    // and the last line returns it when neither file exists.
    io.Fonts->AddFontDefault();
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) return io.Fonts->AddFontFromFileTTF(path, 48.0f);
    }
    return io.Fonts->Fonts[0];
}

// "probe PATH at X Y" in window pixels, or "probe PATH not on screen": lets a capture check what it
// shows without knowing the camera.
void PrintProbe(const std::string& path, const ScreenMapping& screen, std::ostream& out) {
    const Scene* scene = SceneManager::ActiveScene();
    const GameObject* object = scene ? scene->Find(path) : nullptr;
    const Camera* camera = Camera::Main();
    if (object && camera) {
        const Vector3 at = camera->WorldToScreenPoint(object->GetTransform().Position());
        if (at.z > 0) {
            const Vector2 window = screen.ToWindow({at.x, at.y});
            out << "probe " << path << " at " << window.x << ' ' << window.y << '\n';
            return;
        }
    }
    out << "probe " << path << " not on screen\n";
}

// Measures in drawable pixels, which on a high-DPI display can outnumber the window's own units. A
// size of 0 becomes 1, so that a ratio taken from it does not divide by zero.
ScreenMapping Mapping(SDL_Window* window) {
    int w = 1, h = 1;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

}  // namespace

int RunViewer(const ViewerOptions& options, std::ostream& out, std::ostream& err) {
    app::InputScript script;
    std::optional<app::InputScriptPlayer> scriptPlayer;
    if (!options.game.inputScript.empty()) {
        if (std::string error; !app::ReadInputScript(options.game.inputScript, script, error)) {
            err << "seaside-viewer: " << error << '\n';
            return app::ExitUsage;
        }
        scriptPlayer.emplace(std::move(script));
    }
    // The level starts before the window opens: broken content or an unreadable save stops the run
    // with its message, and a machine without a display still gets it.
    GameSession session;
    int exitCode = app::ExitOk;
    if (!session.Start(options, err, exitCode)) return exitCode;
    Window window;
    if (!window.Open(options, err)) {
        // The level is already running, so it is ended even though it never had a frame; the
        // missing window decides the exit code whatever End returns.
        session.End(err);
        return app::ExitFailure;
    }
    ImFont* font = LoadFont();
    SoundOutput sound;
    // The device is handed the address of a local, which is why it is set back to null before the
    // function returns.
    AudioDevice::Current().SetOutput(&sound);
    DrawList::Current().SetWorldTextsWanted(true);

    {
        // Its constructor and destructor call OpenGL, so this block has to end before Window
        // deletes the context.
        WorldRenderer world;
        UiPainter ui(font);
        PointerInput pointer;
        DeveloperPanels panels;
        panels.SetVisible(options.developerPanels);
        FrameTimes times;
        bool running = true;
        long frame = 0;
        Clock::time_point last = Clock::now();
        while (running) {
            const Clock::time_point frameStart = Clock::now();
            // Read again each frame, so a resize takes effect on the next one.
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
                // ImGui has seen the event first; its capture flags, worked out in NewFrame, tell
                // the pointer code when the mouse or keyboard belongs to a panel.
                const ImGuiIO& io = ImGui::GetIO();
                pointer.Handle(event, screen, io.WantCaptureMouse, io.WantCaptureKeyboard);
            }
            if (!running) break;
            if (!session.Started()) break;

            // The game's screen follows the window's shape; the UI keeps its authored scale.
            for (Camera* camera : Camera::AllCameras()) camera->SetViewportSize(screen.GameSize());
            // Script and pointer get their turn before StepFrame, so the step works with this
            // frame's input and not the last one's.
            if (scriptPlayer) scriptPlayer->BeforeFrame();
            pointer.BeforeFrame(screen);
            const Clock::time_point now = Clock::now();
            // With --frame-time 0.02 each step gets 0.02 s however long drawing took, so the step
            // lengths don't depend on the machine's speed. Otherwise it is the time since this
            // point in the previous frame.
            const float dt = options.frameTimeGiven ? options.game.frameTime
                                                    : static_cast<float>(std::chrono::duration<double>(now - last).count());
            last = now;
            const Clock::time_point stepStart = Clock::now();
            Application::StepFrame(dt);
            sound.Follow();
            const Clock::time_point stepEnd = Clock::now();

            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            ImGui::NewFrame();
            const Camera* camera = Camera::Main();
            if (camera) {
                const View view = View::Of(*camera, static_cast<int>(screen.windowWidth), static_cast<int>(screen.windowHeight));
                world.Draw(DrawList::Current(), view);
                sound.SetListener(view.position, view.rotation * Vector3(1, 0, 0));
            } else {
                // world.Draw sets the viewport and clears by itself; with no camera that has to
                // happen here, or the UI would be drawn over stale pixels.
                glViewport(0, 0, static_cast<int>(screen.windowWidth), static_cast<int>(screen.windowHeight));
                glClearColor(0.1f, 0.1f, 0.12f, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            }
            // The painter adds to ImGui's draw lists, so it has to run between NewFrame and
            // Render; being rendered after the world, it covers it.
            ui.Paint(DrawList::Current(), camera, screen, pointer.Stick());
            panels.Draw(times, world.DrawCalls(), sound.PlayingVoices(), sound.IsOpen());
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            // Waits for the GPU, so that drawEnd counts the drawing itself and not just the
            // queuing of commands.
            glFinish();
            const Clock::time_point drawEnd = Clock::now();
            ++frame;
            // The counter was raised just above, so --frames 3 makes this true on the third drawn
            // frame. Without --frames or --screenshot the count is ignored.
            const bool lastFrame = (options.framesGiven || !options.screenshot.empty()) && frame >= options.game.frames;
            if (lastFrame && !options.probe.empty()) PrintProbe(options.probe, screen, out);
            // Taken before the swap, after which the back buffer's contents are undefined.
            if (lastFrame && !options.screenshot.empty()) {
                std::string error;
                if (!WriteScreenshot(options.screenshot, static_cast<int>(screen.windowWidth),
                                     static_cast<int>(screen.windowHeight), error)) {
                    err << "seaside-viewer: " << error << '\n';
                    exitCode = app::ExitFailure;
                }
            }
            SDL_GL_SwapWindow(window.window);
            // The third time covers the whole pass including the swap, and so the wait for the
            // display when vsync is on.
            times.Add(Milliseconds(stepStart, stepEnd), Milliseconds(stepEnd, drawEnd), Milliseconds(frameStart, Clock::now()));
            if (lastFrame) running = false;
        }
        if (options.reportFrameTimes) out << times.Summary();
    }
    // Closing the window counts as the app being paused: pause handlers save, the next start resumes.
    const int endCode = session.End(err);
    AudioDevice::Current().SetOutput(nullptr);
    // An error from the loop, such as a failed screenshot, wins over the code from ending the
    // session.
    return exitCode != app::ExitOk ? exitCode : endCode;
}

}  // namespace seaside::viewer
