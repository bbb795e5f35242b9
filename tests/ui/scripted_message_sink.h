#pragma once

#include "message_sink.h"

#include <deque>
#include <vector>

namespace orvex::test {

// Records every message box instead of showing it and answers at once: with
// the scripted answers in turn, then with OK.
class ScriptedMessageSink : public MessageSink {
public:
    std::vector<Message> shown;
    std::deque<MessageAnswer> answers;

    MessageAnswer show(const Message& message) override
    {
        shown.push_back(message);
        if (answers.empty())
            return MessageAnswer::Ok;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace orvex::test
