// PointerEventKind: what one pointer event does — the finger goes down,
// moves or comes up. Shared by scripted input files and the runtime's
// pointer, so an event keeps its kind on the whole road from a script to
// the game.
#pragma once

namespace platform {

enum class PointerEventKind { Down, Move, Up };

}  // namespace platform
