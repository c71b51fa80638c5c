#pragma once

#include <QObject>

namespace tesmiran {

// The window as it opens: its controls, where they stand, what they say and how the focus moves.
class Form1LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlHasItsKindCaptionAndParent_data();
    void controlHasItsKindCaptionAndParent();
    void controlsKeepTheDesignedProportions();
    void noTwoControlsOverlapAndEachIsInsideItsParent();
    void everyCaptionAndResultFitsWithTheWidgetsOwnFont();
    void fontsAndAlignment();
    void windowHasAFixedSizeAndTitle();
    void focusStartsInText1AndTabGoesThroughTheInputsToTheButton();
    void enterAndEscapePressNothing();
    void inputsAreNamedByTheirCaptionsForAssistiveTechnology();
    void creditLineNamesTheProgramAndVersion();
};

}  // namespace tesmiran
