#pragma once

#include "message_sink.h"

#include <ostream>

namespace orvex {

// Readable boxes in failure messages.
inline void PrintTo(const Message& message, std::ostream* out)
{
    *out << '[' << message.title << ": " << message.text << ']';
}

} // namespace orvex
