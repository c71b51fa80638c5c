#pragma once

#include <QString>

namespace tesmiran {

// An error as it is put before the user: its number and the whole plain text of the message.
struct ShownError {
    int number = 0;
    QString text;
};

}  // namespace tesmiran
