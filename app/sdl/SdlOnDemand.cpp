// The SDL functions the program calls, each opening the library on its first call and
// then calling the library's own. A headless run calls none of them, so it never loads
// SDL (start-up: about 2.3 ms of the dynamic loader's work, for SDL's fifty libraries).
// A function the program starts to call must be added here, or the link fails; the
// compiler checks each line against SDL's own declaration.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {
// The open library's handle, never null, since a failed load ends the process. The function-local
// static runs its initialiser once, on the first call, and a second thread arriving meanwhile
// waits for it. The handle is not closed anywhere here, because the function pointers the wrappers
// keep stay valid only while the library is loaded.
void* Library() {
    static void* const library = [] {
        // RTLD_NOW binds the library's undefined functions during this call, so one that cannot be
        // found fails here with a message, not in the middle of a later frame. RTLD_LOCAL keeps
        // SDL's names from resolving symbols in libraries loaded afterwards.
        void* handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // The reason has to come from dlerror: SDL_GetError is itself one of the wrappers
            // below and would need the library that has just failed to load.
            std::fprintf(stderr, "ringout: cannot load SDL2 (libSDL2-2.0.so.0): %s\n", dlerror());
            std::exit(1);
        }
        return handle;
    }();
    return library;
}

// Looks up one SDL function by name and gives it the caller's pointer type. Function appears only
// in the return type, so it cannot be deduced and the caller must name it. The result is never
// null, so the wrappers call it without a test.
template <class Function>
Function Real(const char* name) {
    // Searching through the library's handle, not the whole program, matters: the wrappers below
    // carry the same names, and a lookup that found one of them would make it call itself without
    // end.
    void* symbol = dlsym(Library(), name);
    // Happens when the installed SDL2 is older than the function asked for. As the lookup waits
    // for that function's first call, a run that never calls it still works with such a library.
    if (!symbol) {
        std::fprintf(stderr, "ringout: the SDL2 library has no %s\n", name);
        std::exit(1);
    }
    return reinterpret_cast<Function>(symbol);
}
}  // namespace

// Defines one wrapper. The line for SDL_NumJoysticks becomes a function whose static `real` is set
// by Real<int (*)(void)>("SDL_NumJoysticks") on the first call; later calls go straight through
// the pointer. `params` and `args` bring their own parentheses, so that their commas do not split
// the macro's arguments. Parameter types that differ from SDL's would make an overload, and &name
// would then be ambiguous and not compile. The order in `args` has no such check: two swapped
// values of the same type would compile.
#define RINGOUT_SDL(result, name, params, args)                \
    result SDLCALL name params {                               \
        static const auto real = Real<decltype(&name)>(#name); \
        return real args;                                      \
    }

// Kept in alphabetical order, capitals before small letters. Whichever wrapper is called first
// loads the whole library, even a small helper such as SDL_getenv, SDL_strcmp or SDL_SetHint, so
// code that must run without SDL has to avoid these too.
RINGOUT_SDL(void, SDL_AddEventWatch, (SDL_EventFilter filter, void* userdata), (filter, userdata))
RINGOUT_SDL(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
RINGOUT_SDL(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
            (window, index, flags))
RINGOUT_SDL(SDL_Texture*, SDL_CreateTexture,
            (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
            (renderer, format, access, w, h))
RINGOUT_SDL(SDL_Window*, SDL_CreateWindow,
            (const char* title, int x, int y, int w, int h, Uint32 flags),
            (title, x, y, w, h, flags))
RINGOUT_SDL(void, SDL_DelEventWatch, (SDL_EventFilter filter, void* userdata), (filter, userdata))
RINGOUT_SDL(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
RINGOUT_SDL(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
RINGOUT_SDL(void, SDL_DestroyWindow, (SDL_Window * window), (window))
RINGOUT_SDL(void, SDL_GameControllerClose, (SDL_GameController * controller), (controller))
RINGOUT_SDL(Sint16, SDL_GameControllerGetAxis,
            (SDL_GameController * controller, SDL_GameControllerAxis axis), (controller, axis))
RINGOUT_SDL(SDL_Joystick*, SDL_GameControllerGetJoystick, (SDL_GameController * controller),
            (controller))
RINGOUT_SDL(const char*, SDL_GameControllerGetStringForAxis, (SDL_GameControllerAxis axis), (axis))
RINGOUT_SDL(const char*, SDL_GameControllerGetStringForButton, (SDL_GameControllerButton button),
            (button))
RINGOUT_SDL(SDL_GameController*, SDL_GameControllerOpen, (int joystickIndex), (joystickIndex))
RINGOUT_SDL(int, SDL_GameControllerRumble,
            (SDL_GameController * controller, Uint16 low, Uint16 high, Uint32 durationMs),
            (controller, low, high, durationMs))
RINGOUT_SDL(const char*, SDL_GetCurrentVideoDriver, (void), ())
RINGOUT_SDL(const char*, SDL_GetError, (void), ())
RINGOUT_SDL(const char*, SDL_GetKeyName, (SDL_Keycode key), (key))
RINGOUT_SDL(int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo* info),
            (renderer, info))
RINGOUT_SDL(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h),
            (renderer, w, h))
RINGOUT_SDL(SDL_Scancode, SDL_GetScancodeFromName, (const char* name), (name))
RINGOUT_SDL(Uint32, SDL_GetWindowFlags, (SDL_Window * window), (window))
RINGOUT_SDL(void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
RINGOUT_SDL(int, SDL_InitSubSystem, (Uint32 flags), (flags))
RINGOUT_SDL(SDL_bool, SDL_IsGameController, (int joystickIndex), (joystickIndex))
RINGOUT_SDL(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick * joystick), (joystick))
RINGOUT_SDL(int, SDL_NumJoysticks, (void), ())
RINGOUT_SDL(SDL_AudioDeviceID, SDL_OpenAudioDevice,
            (const char* device, int iscapture, const SDL_AudioSpec* desired,
             SDL_AudioSpec* obtained, int allowedChanges),
            (device, iscapture, desired, obtained, allowedChanges))
RINGOUT_SDL(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pauseOn), (dev, pauseOn))
RINGOUT_SDL(int, SDL_PollEvent, (SDL_Event * event), (event))
RINGOUT_SDL(int, SDL_QueryTexture,
            (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
            (texture, format, access, w, h))
RINGOUT_SDL(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
RINGOUT_SDL(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
RINGOUT_SDL(int, SDL_RenderGeometryRaw,
            (SDL_Renderer * renderer, SDL_Texture* texture, const float* xy, int xyStride,
             const SDL_Color* color, int colorStride, const float* uv, int uvStride,
             int numVertices, const void* indices, int numIndices, int sizeIndices),
            (renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, numVertices,
             indices, numIndices, sizeIndices))
RINGOUT_SDL(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
RINGOUT_SDL(int, SDL_RenderReadPixels,
            (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
            (renderer, rect, format, pixels, pitch))
RINGOUT_SDL(SDL_bool, SDL_ResetHint, (const char* name), (name))
RINGOUT_SDL(SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
RINGOUT_SDL(SDL_bool, SDL_SetHintWithPriority,
            (const char* name, const char* value, SDL_HintPriority priority),
            (name, value, priority))
RINGOUT_SDL(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode),
            (renderer, mode))
RINGOUT_SDL(int, SDL_SetRenderDrawColor,
            (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
RINGOUT_SDL(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode),
            (texture, mode))
RINGOUT_SDL(int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode mode),
            (texture, mode))
RINGOUT_SDL(int, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
RINGOUT_SDL(int, SDL_UpdateTexture,
            (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
            (texture, rect, pixels, pitch))
RINGOUT_SDL(char*, SDL_getenv, (const char* name), (name))
RINGOUT_SDL(int, SDL_strcmp, (const char* a, const char* b), (a, b))
