// The least an SDL program can do: open a window like the game's and keep clearing it. The game's start-up time
// and memory are measured against this one's.

#include <cstdio>

#include <SDL.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    for (int frame = 0; !SDL_QuitRequested(); ++frame) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (frame == 0) std::fputs("The window is up\n", stderr);
        SDL_Delay(16);
    }
    SDL_Quit();
}
