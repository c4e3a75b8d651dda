// svgpng: rasterises an SVG file into a square PNG, for the icon sizes a desktop installs.
//
//   svgpng IN.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <cstring>

// Exit code 2 means bad arguments and 1 a file that could not be read, drawn or written.
int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: svgpng IN.svg OUT.png SIZE\n");
        return 2;
    }
    int size = 0;
    const char* sizeText = argv[3];
    const auto [end, ec] = std::from_chars(sizeText, sizeText + std::strlen(sizeText), size);
    // from_chars reports overflow in ec but stops quietly at other text, so "64px" leaves end at
    // 'p' and is refused here.
    if (ec != std::errc() || *end != '\0' || size <= 0) {
        std::fprintf(stderr, "svgpng: SIZE must be a positive whole number, got %s\n", sizeText);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "svgpng: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    // Closed before the result is tested, so the stream is released on both paths.
    SDL_RWclose(in);
    if (!picture) {
        std::fprintf(stderr, "svgpng: %s is not a readable SVG: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    // The result is kept so that the surface is freed before either return.
    const int saved = IMG_SavePNG(picture, argv[2]);
    SDL_FreeSurface(picture);
    if (saved != 0) {
        std::fprintf(stderr, "svgpng: cannot write %s: %s\n", argv[2], IMG_GetError());
        return 1;
    }
    return 0;
}
