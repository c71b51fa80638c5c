#pragma once

#include <QLabel>

namespace tesmiran {

// The sign beside the chosen pipe's note: the style's warning icon while the note is a warning, nothing
// otherwise. It is a square as tall as a line of its font, so that it grows with the text beside it and
// its room stays the same whether it shows or not. Assistive technology knows it as a graphic named
// "Uyarı" while it shows and unnamed otherwise (a plain label without text would take its group box's
// title for its name).
class WarningIcon : public QLabel {
    Q_OBJECT

public:
    explicit WarningIcon(QWidget* parent = nullptr);

    void ShowWarning(bool shown);
    bool ShowsWarning() const noexcept { return shown_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdatePixmap();

    bool shown_ = false;
};

}  // namespace tesmiran
