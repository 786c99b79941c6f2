// icon_writer.cpp: morva-icon, a build step that writes icon 128 as PNG files for the
// desktop's menu — usage: morva-icon SIZE FILE [SIZE FILE ...], SIZE one of AppIconSizes.
#include <QImage>
#include <cstdio>
#include <string>

#include "app/app_icon.h"
#include "window/face_art.h"

namespace {

// The size named by text, or 0 when the icon is not drawn at that size.
int IconSize(const std::string& text) {
    for (int size : morva::AppIconSizes) {
        if (text == std::to_string(size)) return size;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: morva-icon SIZE FILE [SIZE FILE ...]\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const int size = IconSize(argv[i]);
        if (size == 0) {
            std::fprintf(stderr, "morva-icon: size must be one of");
            for (int known : morva::AppIconSizes) std::fprintf(stderr, " %d", known);
            std::fprintf(stderr, ", not %s\n", argv[i]);
            return 2;
        }
        if (!morva::AppIconImage(size).save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "morva-icon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
