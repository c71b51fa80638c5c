#pragma once

// What a file was like when the program last read or wrote it: by this it tells that another program has
// changed the file since, before it writes over it.
//   FileStamp read = StampOf("/plant/Fabrika.tesmiran");   // {true, 5210, 1798845551123}
//   … another program saves the file …
//   StampOf("/plant/Fabrika.tesmiran") != read              // the size or the time differs

#include <QString>
#include <QtGlobal>

namespace tesmiran {

struct FileStamp {
    bool Exists = false;
    qint64 Size = 0;
    qint64 ModifiedMs = 0;  // the last change, in ms since 1970 (UTC)

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at `path` as it is now; one that does not exist where there is none.
FileStamp StampOf(const QString& path);

// As a line of text and back, for a file that keeps it: "5210 1798845551123"; none ("") for a file not
// there. A text that is no stamp gives one that does not exist.
QString StampText(const FileStamp& stamp);
FileStamp StampFromText(const QString& text);

}  // namespace tesmiran
