#pragma once

#include <QString>
#include <utility>

namespace tesmiran {

// What became of something that was to be written to a file (a project, a report, a table) or printed:
// done, cancelled by the user, or failed, with the message that says where and why.
//   OutputOutcome::Failed("Rapor kaydedilemedi:\n/home/ayse/rapor.pdf\n\nPermission denied")
class OutputOutcome {
public:
    enum class Status { Done, Cancelled, Failed };

    static OutputOutcome Done() { return OutputOutcome(Status::Done, {}); }
    static OutputOutcome Cancelled() { return OutputOutcome(Status::Cancelled, {}); }
    static OutputOutcome Failed(QString message) { return OutputOutcome(Status::Failed, std::move(message)); }

    Status Result() const noexcept { return status_; }
    bool Succeeded() const noexcept { return status_ == Status::Done; }
    bool HasFailed() const noexcept { return status_ == Status::Failed; }
    // For a failure: the message to show, naming the file or the printer and why. Empty otherwise.
    const QString& Message() const noexcept { return message_; }

private:
    OutputOutcome(Status status, QString message) : status_(status), message_(std::move(message)) {}

    Status status_;
    QString message_;
};

}  // namespace tesmiran
