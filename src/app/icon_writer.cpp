// icon_writer.cpp: morva-icon, a build step that writes icon 128 as PNG files for the
// desktop's menu — usage: morva-icon SIZE FILE [SIZE FILE ...], SIZE 16 or 32.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_icon.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: morva-icon SIZE FILE [SIZE FILE ...]\n");
        return 2;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string size = argv[i];
        if (size != "16" && size != "32") {
            std::fprintf(stderr, "morva-icon: size must be 16 or 32, not %s\n", argv[i]);
            return 2;
        }
        if (!morva::AppIconImage(std::stoi(size))
                 .save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "morva-icon: cannot write %s\n", argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
