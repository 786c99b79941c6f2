// man_page_menu_test.cpp: the manual page names every item of the menu bar and of its
// drop-down with its letter, and every key of the program's key tables, as the program's
// resources have them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "app/resources.h"

namespace morva {
namespace {

std::string PageText() {
    std::ifstream in(MORVA_MAN_PAGE);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "終了(&X)" as a label shows it and the page writes it: "終了(X)".
std::string Shown(std::string text) {
    std::erase(text, '&');
    return text;
}

TEST(ManPage, NamesEveryMenuItemWithItsLetter) {
    const std::string page = PageText();
    ASSERT_FALSE(page.empty()) << "cannot read " << MORVA_MAN_PAGE;
    for (const MenuItem& item : MainMenu()) {
        std::vector<const MenuItem*> items = {&item};
        for (const MenuItem& entry : item.DropDown) items.push_back(&entry);
        for (const MenuItem* named : items) {
            EXPECT_NE(page.find(Shown(named->Text)), std::string::npos) << named->Text;
            if (named->KeyText == nullptr) continue;
            EXPECT_NE(page.find(named->KeyText), std::string::npos)
                << named->Text << " " << named->KeyText;
        }
    }
}

TEST(ManPage, NamesEveryKeyOfTheKeyTables) {
    const std::string page = PageText();
    ASSERT_FALSE(page.empty()) << "cannot read " << MORVA_MAN_PAGE;
    // The keys whose portable text a reader would not type as it stands.
    const std::map<std::string, std::string> written = {{"Ctrl++", "Ctrl+Plus"},
                                                        {"Ctrl+-", "Ctrl+Minus"}};
    for (const std::span<const AcceleratorEntry> table :
         {MainAccelerators(), ZoomAccelerators(), UndoAccelerators()}) {
        for (const AcceleratorEntry& entry : table) {
            const auto found = written.find(entry.Key);
            const std::string key = found == written.end() ? entry.Key : found->second;
            EXPECT_NE(page.find(key), std::string::npos) << entry.Key;
        }
    }
}

}  // namespace
}  // namespace morva
