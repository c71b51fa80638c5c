#pragma once

#include <QLabel>

namespace tesmiran {

// A label for a result. It keeps the whole result as its text (and so as its accessible name); when the
// text is wider than the label, it shows the text shortened with an ellipsis, and whole as a tooltip,
// rather than cutting digits off silently.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Whether the text is shown whole.
    bool textFits() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tesmiran
