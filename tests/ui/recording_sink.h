#pragma once

#include "message_sink.h"

#include <vector>

namespace orvex {

// Records every box the window would show and answers OK at once.
class RecordingSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        shown.push_back(message);
        return MessageAnswer::Ok;
    }

    std::vector<Message> shown;
};

} // namespace orvex
