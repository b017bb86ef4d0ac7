#pragma once
// Where the program goes on after a routine: the run loop executes one
// continuation at a time, so a long session runs in constant stack depth.
namespace tw {

enum class Next {
  Continue,          // the caller carries on (a routine that simply returns)
  ShowMenu,
  RedrawMainScreen,
  ShowMainScreen,
  DispatchCommand,
  ContinueStartUp,   // the CFIG command's re-entry into the start-up
  StartViewer,
  OpenTopicNoFrame,  // a cross-reference or checklist detail from the viewer
  GenerateChecklist,
  End,
};

}  // namespace tw
