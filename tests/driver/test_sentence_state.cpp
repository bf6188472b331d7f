/*
 * These tests cover the two levels of clearing in SentenceAnalysis and the capacity of
 * ComponentList. fillSentence sets a value in each group of the record. clearForNextSentence then
 * clears everything except the annotations, the slot tag lists, and the token text and tag. reset
 * clears those kept fields as well. ComponentList::append refuses a value once the list is full
 * and leaves the stored entries unchanged.
 */
#include <gtest/gtest.h>

#include "state/sentence_state.h"

namespace kesu {
namespace {

// Component codes as the word codes carry them.
constexpr int kSubjectCode = 1;
// Component codes index the per-component arrays, e.g. mainCategorySlots[3] holds the object's
// slots.
constexpr int kObjectCode = 3;

// Fills every group of the per-sentence record with something that is not its start value.
void fillSentence(SentenceAnalysis& s) {
  s.tokenText = "苹果_ss00300000n";
  s.tokenTag = "n";
  s.tokenTagClass = "n";
  s.mainComponentDigit = 3;
  s.carriedMood = 5;
  s.objectSlotCount = 1;
  s.objectToken[0] = "苹果_ss00300000n";
  s.objectWord[0] = "苹果";
  s.embeddedSubjectWord[2] = "他";
  s.objectAnnotation[0] = "_ss00300000n";
  s.mainCategorySlots[kObjectCode][0] = "水果类";
  s.embeddedCategorySlots[kSubjectCode][2] = "人类";
  // The test only reads the .tag member of this entry later on.
  s.slotTagLists[kObjectCode][0] = {"n", "n"};
  s.wordNumber = 3;
  s.mainComponentLists[kObjectCode].append(2);
  s.embeddedComponentLists[kSubjectCode].append(1);
  s.mainComponentOfWord[2] = 3;
  s.clauseWordCountOf[1] = 4;
  s.collocationErrorCounts[0][4] = 1;
  s.wdj = 1;
  s.wfj[5] = 2;
  s.grammarErrorTotal = 3;
  s.plus0 = 4;
  s.answerVerdict = 1;
  s.logicVerdict = 1;
  s.answerText = "主语体积大于宾语体积";
}

TEST(SentenceAnalysis, NextSentenceClearsAllButAnnotationsTagListsAndTokenTexts) {
  SentenceAnalysis s;
  fillSentence(s);
  // This clears for the next sentence and keeps what the following sentence may still read.
  s.clearForNextSentence();
  // Cleared.
  EXPECT_EQ(s.tokenTagClass, "");
  EXPECT_EQ(s.mainComponentDigit, 0);
  EXPECT_EQ(s.carriedMood, 0);
  EXPECT_EQ(s.objectSlotCount, 0);
  EXPECT_EQ(s.objectToken[0], "");
  EXPECT_EQ(s.objectWord[0], "");
  EXPECT_EQ(s.embeddedSubjectWord[2], "");
  EXPECT_EQ(s.mainCategorySlots[kObjectCode][0], "");
  EXPECT_EQ(s.embeddedCategorySlots[kSubjectCode][2], "");
  EXPECT_EQ(s.wordNumber, 0);
  EXPECT_EQ(s.mainComponentLists[kObjectCode].count, 0);
  // The clear zeroes the stored entries too, not just the count.
  EXPECT_EQ(s.mainComponentLists[kObjectCode].entries[0], 0);
  EXPECT_EQ(s.embeddedComponentLists[kSubjectCode].count, 0);
  EXPECT_EQ(s.mainComponentOfWord[2], 0);
  EXPECT_EQ(s.clauseWordCountOf[1], 0);
  EXPECT_EQ(s.collocationErrorCounts[0][4], 0);
  EXPECT_EQ(s.wdj, 0);
  EXPECT_EQ(s.wfj[5], 0);
  EXPECT_EQ(s.grammarErrorTotal, 0);
  EXPECT_EQ(s.plus0, 0);
  EXPECT_EQ(s.answerVerdict, 0);
  EXPECT_EQ(s.logicVerdict, 0);
  EXPECT_EQ(s.answerText, "");
  // Survives.
  EXPECT_EQ(s.objectAnnotation[0], "_ss00300000n");
  EXPECT_EQ(s.slotTagLists[kObjectCode][0].tag, "n");
  EXPECT_EQ(s.tokenText, "苹果_ss00300000n");
  EXPECT_EQ(s.tokenTag, "n");

  // reset goes further than clearForNextSentence and also clears the kept groups.
  s.reset();
  EXPECT_EQ(s.objectAnnotation[0], "");
  EXPECT_EQ(s.slotTagLists[kObjectCode][0].tag, "");
  EXPECT_EQ(s.tokenText, "");
}

TEST(ComponentList, FullListDropsFurtherWords) {
  ComponentList list;
  // Appending exactly capacity values succeeds for each one.
  for (int i = 0; i < kComponentListCapacity; ++i) EXPECT_TRUE(list.append(i));
  // One value past capacity is refused, and the count stays at capacity.
  EXPECT_FALSE(list.append(99));
  EXPECT_EQ(list.count, kComponentListCapacity);
  // The last entry is still capacity-1, so the refused 99 overwrote nothing.
  EXPECT_EQ(list.entries.back(), kComponentListCapacity - 1);
}

}  // namespace
}  // namespace kesu
