// The benchmark's floor: a bare window of the given width and height on the game's renderer, and
// then, if a third argument is given, three full-screen layers in it.

#include <SDL.h>

#include "measure.h"

namespace {

/// Presents the frame, and waits until it really has been drawn.
void finishFrame(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer);
}

double threeLayers(SDL_Renderer* renderer, int width, int height) {
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0x80402010);
    std::vector<SDL_Texture*> layers(3);
    for (SDL_Texture*& layer : layers) {
        layer = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                  height);
        SDL_UpdateTexture(layer, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(layer, SDL_ScaleModeLinear);
    }
    std::vector<double> frames(1000);
    for (double& frame : frames) {
        const double start = measure::now();
        SDL_RenderClear(renderer);
        for (SDL_Texture* layer : layers) SDL_RenderCopy(renderer, layer, nullptr, nullptr);
        finishFrame(renderer);
        frame = measure::now() - start;
    }
    return measure::percentile(frames, 99);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    const int width = std::stoi(argv[1]);
    const int height = std::stoi(argv[2]);
    SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, width, height, 0), 0, 0);
    if (!renderer) return 1;
    SDL_RenderClear(renderer);
    finishFrame(renderer);
    measure::report("firstFrame", measure::now());
    measure::report("peakMemory", measure::memory("VmHWM:"));
    if (argc > 3) measure::report("threeLayers", threeLayers(renderer, width, height));
    SDL_Quit();
}
