// The floor under the game's first frame: a program that opens a window and a renderer as
// the game does (SDL, the same flags), clears it to the card's sky and presents it, then
// exits. What the game's first present takes beyond this one's is the game's own.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Ringout", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x10, 0x1a, 0x33, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "ringout: presented startup card\n");
    std::fprintf(stderr, "ringout: presented first scene frame\n");
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
