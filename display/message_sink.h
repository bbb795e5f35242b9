#pragma once

#include <string>

namespace orvex {

enum class MessageIcon { None, Critical, Information };
enum class MessageButtons { Ok, OkHelp };
enum class MessageAnswer { Ok, Help };

// One modal message box: the program's fixed texts and titles.
struct Message {
    std::string title;
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;

    bool operator==(const Message&) const = default;
};

// Everything that would pop up a message box goes through this, so that the
// window can show a real one and a test can record it and answer at once.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual MessageAnswer show(const Message& message) = 0;
};

} // namespace orvex
