// Prints "<width> <height> <distinct colours>" of a picture file, for the process tests'
// checks of screenshots; exit 1 when the file is not a picture.

#include <iostream>

#include "platform/render/SoftwareCanvas.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: tapcast_pictureinfo FILE\n";
        return 2;
    }
    const auto summary = tapcast::platform::render::SummarisePicture(argv[1]);
    if (!summary) {
        std::cerr << "not a picture: " << argv[1] << '\n';
        return 1;
    }
    std::cout << summary->width << ' ' << summary->height << ' ' << summary->colours << '\n';
    return 0;
}
