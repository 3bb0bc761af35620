// The yardstick for the game's start-up: the least an SDL2 program does to show a picture. It
// opens a 414 x 896 window with the renderer the game would pick, clears it, presents once and
// says when (the monotonic clock, as the game does), then quits. scripts/first_frame.py runs it
// beside the game.
#include <SDL.h>

#include <cstdio>
#include <ctime>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 414, 896,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "SDL_CreateRenderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("First frame presented at %.3f ms (monotonic clock)\n",
                static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6);
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
