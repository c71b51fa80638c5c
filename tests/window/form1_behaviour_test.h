#pragma once

#include <QObject>

namespace tesmiran {

// What the window does: the pressure list it fills on loading, and a press of "Hesapla".
class Form1BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void pressureListHoldsTheTwentySevenPressures_data();
    void pressureListHoldsTheTwentySevenPressures();
    void pressShowsTheResultsOrReportsTheError_data();
    void pressShowsTheResultsOrReportsTheError();
    void pickingAnItemIsTypingIt();
    void pressingTwiceShowsTheSame();
    void aRealClickOnTypedInputsShowsTheResult();
    void errorMessageNamesTheInputAndShowsWhatWasTypedAsText();
    void aResultTooWideForItsLabelIsKeptWhole();
};

}  // namespace tesmiran
