/*
 * Feeds a script to its caller one command at a time through a fixed buffer, adding the file and
 * line to problems that ScriptParser reports. Each call to Next goes on from where the last one
 * stopped.
 */
#include "ScriptReader.h"

#include <filesystem>

#include "HostError.h"
#include "ScriptParser.h"
#include "ScriptText.h"

namespace timelinehost {

namespace {

// Longer lines are refused before they are read whole.
constexpr std::size_t kMaxLineBytes = 4096;

}  // namespace

ScriptReader::ScriptReader(std::string path) : mPath(std::move(path)), mBuffer(kMaxLineBytes + 1, '\0') {
    std::error_code ec;
    // An error code from this test is ignored, since a missing path then fails at the open below.
    if (std::filesystem::is_directory(mPath, ec)) throw HostError("cannot read script '" + mPath + "': it is a folder");
    mIn.open(mPath, std::ios::binary);
    if (!mIn) throw HostError("cannot read script '" + mPath + "'");
}

std::optional<ScriptCommand> ScriptReader::Next() {
    while (true) {
        mIn.getline(mBuffer.data(), static_cast<std::streamsize>(mBuffer.size()));
        const std::streamsize got = mIn.gcount();
        if (got == 0 && (mIn.eof() || mIn.bad())) {
            if (mIn.bad()) throw HostError("cannot read script '" + mPath + "'");
            return std::nullopt;
        }
        ++mLine;
        const std::string where = mPath + ":" + std::to_string(mLine) + ": ";
        if (mIn.fail() && !mIn.eof()) {
            // The line did not fit the buffer.
            throw HostError(where + "line is longer than " + std::to_string(kMaxLineBytes) + " bytes");
        }
        // The count includes the newline except at the end of the file: "undo\r\n" counts 6, 5 are
        // kept, and the '\r' goes next.
        std::string text(mBuffer.data(), static_cast<std::size_t>(got) - (mIn.eof() ? 0 : 1));
        if (!text.empty() && text.back() == '\r') text.pop_back();
        bool empty = false;
        try {
            ScriptCommand command = ScriptParser::ParseLine(text, mLine, empty);
            if (!empty) return command;
        } catch (const HostError& e) {
            throw HostError(where + ScriptText::Printable(e.what()));
        }
        // A last line without a newline ends here when it is blank.
        if (mIn.eof()) return std::nullopt;
    }
}

}  // namespace timelinehost
