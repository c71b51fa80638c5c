#pragma once

#include <QLabel>

namespace tesmiran {

// A label for a result. It keeps the whole result as its text, and so as its accessible name: an empty
// result has an empty name (a plain label would take its group box's title instead, and a screen reader
// would read a caption as if it were the result). When the text is wider than the label, it shows the
// text shortened with an ellipsis, and whole as a tooltip, rather than cutting digits off silently.
class ResultLabel : public QLabel {
    Q_OBJECT

public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Whether the text is shown whole.
    bool TextFits() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tesmiran
