#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <boost/shared_ptr.hpp>
#include "HostExport.h"
#include "KEL/Module.h"
#include "ZAF/Command.h"
#include "ZAF/Menu.h"

namespace ZAF {

// Menu files: the menus a module carries, in its resource named FOLDER + ".menus". The text
// holds any number of menus:
//
//     # a comment
//     menu kResExampleMenu
//         item 'RnAT' "$$$/Example/Rename=Rename..."
//         separator
//         item kResExampleCommand "Example"
//         submenu "$$$/Example/More=More"
//             item 5197 "Five one nine seven"
//         end
//     end
//
// A command is a registered menu command name (RegisterCommandID), a four-character code in
// single quotes or a number; a text is in double quotes and may be a localization key.

// Loads the menu called menuName from the module's menu file of folder; null when the module
// has no such file, the file has no such menu, or the menu cannot be read (an item naming an
// unregistered command, a line that is not understood). Problems go to the debug trace.
HOST_API Menu::Ref CreateNewMenuFromFile(const boost::shared_ptr<KEL::Module>& module, std::string_view menuName,
                                         std::string_view folder);

// The same from a menu file's text; error (when given) receives the first problem.
HOST_API Menu::Ref ParseMenuText(std::string_view text, std::string_view menuName, std::string* error = nullptr);

// A command id as menu files and scripts write it: a registered name, 'four' or a number.
HOST_API std::optional<CommandID> ParseCommandToken(std::string_view token);

}  // namespace ZAF
