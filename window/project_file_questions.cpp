#include "window/project_file_questions.h"

#include <array>

#include "texts/open_project_texts.h"
#include "window/message_box.h"

namespace tesmiran {

OpenElsewhereAnswer AskAboutProjectOpenElsewhere(QWidget& parent, const QString& fileName) {
    constexpr std::array answers{OpenElsewhereAnswer::ReadOnly, OpenElsewhereAnswer::OpenAnyway, OpenElsewhereAnswer::Cancel};
    return answers[AskInMessageBox(&parent, QStringLiteral("Tesmiran"), OpenElsewhereQuestion(fileName), OpenElsewhereNote(),
                                   OpenElsewhereAnswers())];
}

ChangedOnDiskAnswer AskAboutFileChangedOnDisk(QWidget& parent, const QString& fileName) {
    constexpr std::array answers{ChangedOnDiskAnswer::SaveAs, ChangedOnDiskAnswer::SaveOver, ChangedOnDiskAnswer::Cancel};
    return answers[AskInMessageBox(&parent, QStringLiteral("Tesmiran"), ChangedOnDiskQuestion(fileName), ChangedOnDiskNote(),
                                   ChangedOnDiskAnswers())];
}

}  // namespace tesmiran
