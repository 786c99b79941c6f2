// crash_saver.cpp: saves two settings texts in turn over the file it is given, as fast as
// it can, until it is killed: the crash-injection test kills it at random moments.
#include <cstdlib>

#include "crash_texts.h"
#include "platform/file_replace.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    for (long save = 0;; ++save) {
        morva::ReplaceFile(argv[1],
                           save % 2 == 0 ? morva::test::NewText() : morva::test::OldText());
    }
}
