#pragma once

#include <QString>
#include <utility>

namespace tesmiran {

// What became of a report that was to be written to a file or printed: done, cancelled by the user, or
// failed, with the message that says where and why.
//   ReportOutcome::Failed("Rapor kaydedilemedi:\n/home/ayse/rapor.pdf\n\nPermission denied")
class ReportOutcome {
public:
    enum class Status { Done, Cancelled, Failed };

    static ReportOutcome Done() { return ReportOutcome(Status::Done, {}); }
    static ReportOutcome Cancelled() { return ReportOutcome(Status::Cancelled, {}); }
    static ReportOutcome Failed(QString message) { return ReportOutcome(Status::Failed, std::move(message)); }

    Status Result() const noexcept { return status_; }
    bool Succeeded() const noexcept { return status_ == Status::Done; }
    bool HasFailed() const noexcept { return status_ == Status::Failed; }
    // For a failure: the message to show, naming the file or the printer and why. Empty otherwise.
    const QString& Message() const noexcept { return message_; }

private:
    ReportOutcome(Status status, QString message) : status_(status), message_(std::move(message)) {}

    Status status_;
    QString message_;
};

}  // namespace tesmiran
