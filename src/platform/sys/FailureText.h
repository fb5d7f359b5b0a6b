// An exception's reason as a message tells it.
#pragma once

#include <QString>

#include <exception>

// The failure's own text, but for a failed allocation, whose text ("std::bad_alloc") tells the
// person nothing: "the program ran out of memory".
QString failureText(const std::exception& failure);
