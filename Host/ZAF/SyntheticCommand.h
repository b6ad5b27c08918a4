#pragma once
#include <cstdint>
#include <boost/any.hpp>
#include "HostExport.h"
#include "ZAF/Command.h"

namespace ZAF {

// Commands the host makes up at run time (one per synthetic media importer in its "New Item"
// menu). Each carries an information record: a kind (0: create a synthetic clip) and data (for
// kind 0 a counted reference to the importer's YM::IMediaModule).
class HOST_API SyntheticCommand {
public:
    struct Info {
        std::int32_t kind = 0;
        boost::any data;
    };

    static bool IsSynthetic(const Command& command);
    // False when the id names no synthetic command.
    static bool GetCommandInfo(CommandID id, Info& info);
    static void Register(CommandID id, Info info);
    static void Unregister(CommandID id);
};

}  // namespace ZAF
