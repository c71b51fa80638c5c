#pragma once

#include <QObject>

namespace tesmiran {

// Thousands of presses of "Hesapla" on random inputs, from ordinary numbers to pasted pages of text.
class Form1StressTest : public QObject {
    Q_OBJECT

private slots:
    void everyPressShowsTheSizingOrReportsAnErrorAndMemoryStaysFlat();
};

}  // namespace tesmiran
