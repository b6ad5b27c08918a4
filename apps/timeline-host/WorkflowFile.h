#pragma once
#include <string>

#include "LD/Workflow.h"

namespace timelinehost {

// A guided workflow written as text, one entry a line ('#' starts a comment):
//   name NAME            the workflow's name (once, first)
//   step ID [TEXT]       a step: its id and the text its info window shows
// Read reads a file and throws HostError naming the line of a mistake; Parse reads the text.
class WorkflowFile {
public:
    static LD::Workflow Read(const std::string& path);
    static LD::Workflow Parse(const std::string& text, const std::string& name);
    // A step id as scripts and files write it: a whole number from 1 to 99999.
    static std::uint32_t ParseStepID(const std::string& word);
};

}  // namespace timelinehost
