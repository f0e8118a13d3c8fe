// Checks a screenshot against what a scene lays out. Usage:
//   desktop_png_check FILE CHECK...   with CHECK one of
//     varied N                       at least N distinct colours (the frame is not uniform)
//     pixel X Y R G B TOL            the pixel (rows from the top) has that colour
//     fill X0 Y0 X1 Y1 R G B TOL     every pixel of the rect [X0, X1) × [Y0, Y1) has it
//     ink X0 Y0 X1 Y1 R G B TOL MIN  at least MIN pixels of the rect have it, and at least MIN do not
//     absent X0 Y0 X1 Y1 R G B TOL   no pixel of the rect has it
// Prints one line per failed check; exits 1 when any failed.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

struct Image {
    int w = 0, h = 0;
    unsigned char* p = nullptr;
    const unsigned char* at(int x, int y) const {
        return p + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
    }
};

bool near(const unsigned char* px, int r, int g, int b, int tol) {
    return std::abs(px[0] - r) <= tol && std::abs(px[1] - g) <= tol && std::abs(px[2] - b) <= tol;
}

int number(char** argv, int i) {
    return std::atoi(argv[i]);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_png_check FILE CHECK...\n");
        return 2;
    }
    Image img;
    int channels = 0;
    img.p = stbi_load(argv[1], &img.w, &img.h, &channels, 3);
    if (!img.p) {
        std::fprintf(stderr, "%s: cannot read the PNG\n", argv[1]);
        return 1;
    }
    int failed = 0, passed = 0;
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < img.w && y < img.h; };
    for (int i = 2; i < argc;) {
        const std::string check = argv[i];
        bool ok = false;
        std::string what = check;
        if (check == "varied" && i + 1 < argc) {
            std::set<int> colours;
            for (int y = 0; y < img.h; ++y)
                for (int x = 0; x < img.w; ++x) {
                    const unsigned char* px = img.at(x, y);
                    colours.insert(px[0] << 16 | px[1] << 8 | px[2]);
                }
            ok = int(colours.size()) >= number(argv, i + 1);
            what += " (" + std::to_string(colours.size()) + " colours)";
            i += 2;
        } else if (check == "pixel" && i + 6 < argc) {
            const int x = number(argv, i + 1), y = number(argv, i + 2);
            ok = inside(x, y) && near(img.at(x, y), number(argv, i + 3), number(argv, i + 4),
                                      number(argv, i + 5), number(argv, i + 6));
            if (inside(x, y)) {
                const unsigned char* px = img.at(x, y);
                what += " " + std::to_string(x) + "," + std::to_string(y) + " is " + std::to_string(px[0]) +
                        " " + std::to_string(px[1]) + " " + std::to_string(px[2]);
            }
            i += 7;
        } else if (((check == "fill" || check == "absent") && i + 8 < argc) ||
                   (check == "ink" && i + 9 < argc)) {
            const int x0 = number(argv, i + 1), y0 = number(argv, i + 2), x1 = number(argv, i + 3),
                      y1 = number(argv, i + 4);
            const int r = number(argv, i + 5), g = number(argv, i + 6), b = number(argv, i + 7),
                      tol = number(argv, i + 8);
            int match = 0, other = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    if (!inside(x, y))
                        ++other;
                    else if (near(img.at(x, y), r, g, b, tol))
                        ++match;
                    else
                        ++other;
                }
            if (check == "fill" || check == "absent") {
                ok = check == "fill" ? other == 0 && match > 0 : match == 0 && other > 0;
                i += 9;
            } else {
                const int min = number(argv, i + 9);
                ok = match >= min && other >= min;
                i += 10;
            }
            what += " " + std::to_string(match) + " matching, " + std::to_string(other) + " not";
        } else {
            std::fprintf(stderr, "desktop_png_check: bad check at \"%s\"\n", argv[i]);
            stbi_image_free(img.p);
            return 2;
        }
        if (ok)
            ++passed;
        else {
            ++failed;
            std::printf("FAILED: %s\n", what.c_str());
        }
    }
    stbi_image_free(img.p);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed ? 1 : 0;
}
