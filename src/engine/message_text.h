// message_text.h: what a modal message box of the game says — a refused placement or the
// verdict of a full board — with its caption, text and icon.
#pragma once

#include <string>

namespace morva {

enum class MessageIcon { Information, Warning };

struct MessageText {
    std::string Caption;
    std::string Text;
    MessageIcon Icon = MessageIcon::Information;

    bool operator==(const MessageText&) const = default;
};

}  // namespace morva
