// The member table shared by the marked phrase joiners and pair extractors.
#pragma once

#include "structure/slots.h"

namespace kesu::marked {

// The marked members: the clause group chooses the window form (the later embedded groups take
// slices of the shared embedded lists) and the code form, the kind its component digit and
// where the code goes.
enum class MarkedKind { kAttributeSubject, kAttributeObject, kAdverbialPredicate, kPredicateComplement };

struct KindRow {
  int componentDigit;
  SlotCodePlacement placement;
};

inline constexpr KindRow kKindRows[] = {
    {1, SlotCodePlacement::kAfterHead},        // attribute-subject: code behind the subject
    {3, SlotCodePlacement::kAfterHead},        // attribute-object: behind the object
    {2, SlotCodePlacement::kAfterHead},        // adverbial-predicate: behind the predicate
    {2, SlotCodePlacement::kBeforePredicate},  // predicate-complement: in front of the predicate
};

inline const KindRow& rowOf(MarkedKind kind) { return kKindRows[static_cast<int>(kind)]; }

// The second and third embedded groups take their words from slices of the shared embedded lists.
inline bool takesSlice(ClauseGroup group) { return group == kEmbeddedGroup1 || group == kEmbeddedGroup2; }

}  // namespace kesu::marked
