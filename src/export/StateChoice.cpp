#include "export/StateChoice.h"

#include "export/Errors.h"
#include "export/ShownText.h"
#include "platform/Basic.h"
#include "platform/FieldReader.h"

namespace tw::exporting {

std::vector<StateEntry> ReadStateList(const Files& files, const std::string& drive) {
  std::string name = drive + "STATENAM.QDX";
  std::vector<StateEntry> states;
  for (const std::string& field : ReadAllFields(name, files.Read(name)))
    if (field.size() > 3) states.push_back({field.substr(0, 2), Mid(field, 4)});
  return states;
}

StateEntry StateNamed(const std::vector<StateEntry>& states, const std::string& requested) {
  std::string wanted = SingleSpaced(Trim(Upper(requested)));
  // The list keeps the codes the checklist rules were written with.
  if (wanted == "NE") wanted = "NB";
  if (wanted == "WI") wanted = "WS";
  for (const StateEntry& state : states)
    if (wanted == state.code || wanted == state.name) return state;
  throw BadUsage("no state '" + requested + "' in the state list (give a code such as CA or NE, or a name such as \"New York\")");
}

}  // namespace tw::exporting
