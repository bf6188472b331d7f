/*
 * Checks the lexicon's category maps. Word maps give a meaning class for a word in one sentence
 * role, phrase maps give the joined classes of a collocation, and action maps run a handler for a
 * key. A map fills itself on first use, so tests that count keys call resetForTest first and then
 * look up or dispatch once. Lookups return shared static texts, "NULL" on a miss, and some entries
 * also print their text on every hit. The fixture's ConsoleCapture collects those prints, and
 * g_lexicon and g_blackboard are reset around each test because action handlers write to them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/gbk.h"
#include "lexicon/category_maps.h"
#include "scenes/blackboard.h"
#include "state/lexicon_state.h"

namespace kesu {
namespace {

// The 77 meaning classes of the word maps.
const std::set<std::string> kVocabulary = {
    "水果类", "蔬菜类", "草本植物", "果树类", "车类", "动力车", "畜力车", "人类", "季节类", "货币类",
    "动物类", "精灵", "物资类", "文件类", "模型类", "音乐", "动物", "代词", "行为动词", "存在发展变化",
    "心理动词", "趋向动词", "使令动词", "能愿动词", "性质类", "状态类", "动名词", "x类", "x", "交通类",
    "处所类", "机器类", "物体类", "级别类", "疑问名词", "范围类", "行为", "头部", "歌曲类", "视频",
    "文件", "游戏", "艺术类", "疑问词", "量词", "行为动词行为动词", "判断词", "色彩类", "数量类", "疑问词类",
    "助词类", "名词", "数词", "音乐类", "程度副词", "范围副词", "肯否副词", "情态副词", "语气副词", "地点副词",
    "时间副词", "数量名词", "结果", "程度类", "能愿副词", "方位词", "介词", "时间处所", "物质类", "时间类",
    "程度", "状态", "趋向", "数量", "时间", "可能", "方位"};

// One word map with its lookup function, the sentence component it serves and its distinct key
// count once filled.
struct WordMapRow {
  CategoryMap* map;
  const char* (*lookup)(std::string_view);
  int component;
  std::size_t keys;  // distinct keys
};

// All seventeen word maps. The component field lets classesOf gather every map of one role.
const WordMapRow kWordMaps[] = {
    {&g_subjectNounCategoryMap, categoryOfSubjectNoun, kSubject, 31},
    {&g_subjectPronounCategoryMap, categoryOfSubjectPronoun, kSubject, 9},
    {&g_subjectVerbCategoryMap, categoryOfSubjectVerb, kSubject, 21},
    {&g_subjectAdjectiveCategoryMap, categoryOfSubjectAdjective, kSubject, 14},
    {&g_subjectOtherCategoryMap, categoryOfSubjectOther, kSubject, 14},
    {&g_objectNounCategoryMap, categoryOfObjectNoun, kObject, 53},
    {&g_objectPronounCategoryMap, categoryOfObjectPronoun, kObject, 10},
    {&g_objectOtherCategoryMap, categoryOfObjectOther, kObject, 12},
    {&g_predicateVerbCategoryMap, categoryOfPredicateVerb, kPredicate, 73},
    {&g_predicateAdjectiveCategoryMap, categoryOfPredicateAdjective, kPredicate, 15},
    {&g_predicateOtherCategoryMap, categoryOfPredicateOther, kPredicate, 14},
    {&g_attributeAdjectiveCategoryMap, categoryOfAttributeAdjective, kAttribute, 18},
    {&g_attributeOtherCategoryMap, categoryOfAttributeOther, kAttribute, 25},
    {&g_adverbialAdverbCategoryMap, categoryOfAdverbialAdverb, kAdverbial, 39},
    {&g_adverbialOtherCategoryMap, categoryOfAdverbialOther, kAdverbial, 24},
    {&g_complementVerbAdjectiveCategoryMap, categoryOfComplementVerbAdjective, kComplement, 32},
    {&g_complementOtherCategoryMap, categoryOfComplementOther, kComplement, 13},
};

class CategoryMaps : public ::testing::Test {
 protected:
  void SetUp() override {
    g_lexicon.reset();
    g_blackboard.reset();
  }
  void TearDown() override {
    g_lexicon.reset();
    g_blackboard.reset();
  }
  // As a member, it captures every print made during a test; tests that don't compare prints still
  // take() them to clear the buffer.
  ConsoleCapture console;
};

TEST_F(CategoryMaps, EveryWordCategoryBelongsToTheVocabulary) {
  // texts gets every handler's text, and echoing only the texts of handlers that print on a hit.
  std::set<std::string> texts, echoing;
  for (const CategoryHandler* h : categoryVocabulary()) {
    texts.insert(h->text);
    if (h->echo) echoing.insert(h->text);
  }
  // 80 handlers share 77 distinct texts, so some texts belong to more than one handler.
  EXPECT_EQ(categoryVocabulary().size(), 80u);
  EXPECT_EQ(texts, kVocabulary);
  EXPECT_EQ(echoing, (std::set<std::string>{"蔬菜类", "草本植物", "果树类", "车类", "动力车", "畜力车", "性质类",
                                            "状态类", "x类", "x", "交通类"}));
  std::set<std::string> used;
  for (const WordMapRow& row : kWordMaps) {
    SCOPED_TRACE(row.map->name());
    // The map is emptied, so the lookup below refills it and the size is counted from scratch.
    row.map->resetForTest();
    row.lookup("没有");  // the first lookup fills the map, also on a miss
    EXPECT_EQ(row.map->size(), row.keys);
    row.map->forEachEntry([&](std::string_view key, const CategoryHandler* h) {
      bool known = false;
      // Membership is tested by pointer, so a handler counts only if it is one of the vocabulary's
      // own objects, not merely equal in text.
      for (const CategoryHandler* v : categoryVocabulary()) known = known || v == h;
      EXPECT_TRUE(known) << key;
      used.insert(h->text);
      EXPECT_LE(std::strlen(h->text) + 1, 17u);  // every answer fits 17 bytes with its terminator
    });
  }
  EXPECT_EQ(used, kVocabulary);  // and every text of the vocabulary is used
  console.take();
}

TEST_F(CategoryMaps, LookupsYieldTheirStaticTextsAndEchoOnEveryHit) {
  struct Row {
    const char* (*lookup)(std::string_view);
    const char* word;
    const char* text;
    bool echo;
  };
  const Row kRows[] = {
      {categoryOfSubjectNoun, "苹果", "水果类", false},
      {categoryOfSubjectNoun, "苹果树", "果树类", true},
      {categoryOfSubjectNoun, "树", "草本植物", true},
      {categoryOfSubjectNoun, "阿朴", "人类", false},
      {categoryOfSubjectNoun, "大象", "动物类", false},
      {categoryOfSubjectNoun, "苹果_ss00400000n", "NULL", false},
      {categoryOfSubjectNoun, "", "NULL", false},
      {categoryOfSubjectPronoun, "他们", "NULL", false},
      {categoryOfSubjectPronoun, "她们", "人类", false},
      {categoryOfSubjectPronoun, "谁", "代词", false},
      {categoryOfSubjectPronoun, "它", "动物", false},
      {categoryOfSubjectVerb, "吃", "NULL", false},
      {categoryOfSubjectAdjective, "美", "性质类", false},
      {categoryOfSubjectAdjective, "漂亮", "性质类", true},
      {categoryOfSubjectAdjective, "大", "状态类", true},
      {categoryOfSubjectAdjective, "快", "状态类", false},
      {categoryOfSubjectOther, "x0", "x类", false},
      {categoryOfSubjectOther, "x1", "x类", true},
      {categoryOfSubjectOther, "x5", "x", true},
      {categoryOfSubjectOther, "x13", "NULL", false},
      {categoryOfObjectNoun, "白菜", "蔬菜类", true},
      {categoryOfObjectNoun, "道", "交通类", true},
      {categoryOfObjectNoun, "筋斗", "行为", false},
      {categoryOfObjectNoun, "左手", "人类", false},
      {categoryOfObjectNoun, "机器人", "物资类", false},
      {categoryOfObjectNoun, "秋天", "NULL", false},
      {categoryOfObjectPronoun, "谁", "NULL", false},
      {categoryOfObjectPronoun, "啥", "疑问词", false},
      {categoryOfObjectOther, "几", "疑问词", false},
      {categoryOfObjectOther, "x3", "x", true},
      {categoryOfObjectOther, "x2", "NULL", false},
      {categoryOfPredicateVerb, "是", "判断词", false},
      {categoryOfPredicateVerb, "拿走", "行为动词行为动词", false},
      {categoryOfPredicateVerb, "使", "使令动词", false},
      {categoryOfPredicateVerb, "让", "行为动词", false},
      {categoryOfPredicateVerb, "知道", "心理动词", false},
      {categoryOfPredicateAdjective, "好", "性质类", false},
      {categoryOfPredicateAdjective, "大", "状态类", true},
      {categoryOfPredicateOther, "x1", "x类", false},
      {categoryOfPredicateOther, "bb", "行为动词", false},
      {categoryOfAttributeOther, "Kalimba0", "音乐类", false},
      {categoryOfAttributeOther, "kalimba0", "NULL", false},
      {categoryOfAttributeAdjective, "废弃", "NULL", false},
      {categoryOfAttributeOther, "废弃", "状态类", false},
      {categoryOfAdverbialAdverb, "九点10分", "时间副词", false},
      {categoryOfAdverbialAdverb, "呈经", "时间副词", false},
      {categoryOfAdverbialOther, "十分钟", "时间类", false},
      {categoryOfAdverbialAdverb, "十分钟", "NULL", false},
      {categoryOfComplementOther, "x6", "x类", false},
      {categoryOfAttributeOther, "x6", "NULL", false},
  };
  // Echo belongs to an entry, not a text: 美 and 漂亮 both give 性质类 but only 漂亮 prints. A whole
  // annotated token or an empty word misses with NULL.
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.word);
    // Each word is looked up twice: both calls must return the same pointer, and an echoing entry
    // prints once per call, hence two lines.
    const char* first = row.lookup(row.word);
    const char* second = row.lookup(row.word);
    EXPECT_STREQ(first, row.text);
    EXPECT_EQ(first, second);  // the same static text both times
    EXPECT_EQ(console.take(), row.echo ? std::string(row.text) + "\n" + row.text + "\n" : "");
  }
  EXPECT_EQ(categoryOfSubjectNoun("钱"), categoryOfObjectNoun("钱"));  // one text for every map
  // A miss returns g_categoryNullText itself, the single NULL object.
  EXPECT_EQ(categoryOfSubjectNoun("没有"), g_categoryNullText);
  CategoryResultSlot slot;
  // The slot overload writes the answer into slot.text and returns that buffer, also on a miss, as
  // the 苹果 lookup shows.
  EXPECT_EQ(categoryOfPredicateVerb(slot, "吃"), slot.text);
  EXPECT_STREQ(slot.text, "行为动词");
  categoryOfPredicateVerb(slot, "苹果");
  EXPECT_STREQ(slot.text, "NULL");
}

TEST_F(CategoryMaps, AWordsClassDependsOnItsRoleAndTagClass) {
  // Six maps in the order attribute a, attribute other, adverbial d, adverbial other,
  // complement v/a, complement other.
  const WordCategoryLookup kSix[] = {categoryOfAttributeAdjective, categoryOfAttributeOther,
                                     categoryOfAdverbialAdverb,    categoryOfAdverbialOther,
                                     categoryOfComplementVerbAdjective, categoryOfComplementOther};
  struct Row {
    const char* word;
    const char* texts[6];
  };
  const Row kRows[] = {
      {"快", {"状态类", "NULL", "程度副词", "程度类", "NULL", "NULL"}},
      {"多", {"状态类", "NULL", "程度副词", "量词", "程度", "NULL"}},
      {"旧", {"性质类", "NULL", "NULL", "性质类", "NULL", "NULL"}},
      {"在", {"NULL", "NULL", "时间副词", "时间处所", "时间处所", "NULL"}},
      {"很", {"NULL", "NULL", "程度副词", "NULL", "程度", "程度"}},
      {"不", {"NULL", "NULL", "肯否副词", "NULL", "可能", "NULL"}},
      {"了", {"NULL", "NULL", "NULL", "结果", "结果", "结果"}},
      {"到", {"NULL", "NULL", "NULL", "行为动词", "时间处所", "NULL"}},
      {"下", {"NULL", "NULL", "NULL", "方位词", "趋向", "NULL"}},
      {"许多", {"NULL", "范围类", "NULL", "数量名词", "NULL", "NULL"}},
      {"三", {"NULL", "数词", "NULL", "数词", "NULL", "NULL"}},
      {"几", {"NULL", "疑问词", "NULL", "NULL", "疑问词", "NULL"}},
      {"几个", {"NULL", "疑问词类", "NULL", "NULL", "NULL", "数量"}},
      {"个", {"NULL", "量词", "NULL", "NULL", "状态", "NULL"}},
      {"x0", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
  };
  // Each map is keyed separately, so one word answers differently per map: 快 is 状态类 as an
  // attribute adjective but 程度副词 as an adverb.
  for (const Row& row : kRows)
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(kSix[i](row.word), row.texts[i]) << row.word << " map " << i;
  EXPECT_EQ(console.take(), "");  // no key of these six maps echoes
}

TEST_F(CategoryMaps, TheWordLoopPicksTheMapByComponentAndTagClass) {
  struct Row {
    int component;
    const char* tagClass;
    WordCategoryLookup lookup;
  };
  const Row kRows[] = {
      {kSubject, "n", categoryOfSubjectNoun},        {kSubject, "v", categoryOfSubjectVerb},
      {kSubject, "r", categoryOfSubjectPronoun},     {kSubject, "a", categoryOfSubjectAdjective},
      {kSubject, "m", categoryOfSubjectOther},       {kSubject, "U", categoryOfSubjectOther},
      {kObject, "n", categoryOfObjectNoun},          {kObject, "r", categoryOfObjectPronoun},
      {kObject, "v", categoryOfObjectOther},         {kPredicate, "v", categoryOfPredicateVerb},
      {kPredicate, "a", categoryOfPredicateAdjective}, {kPredicate, "n", categoryOfPredicateOther},
      {kAttribute, "a", categoryOfAttributeAdjective}, {kAttribute, "m", categoryOfAttributeOther},
      {kAdverbial, "d", categoryOfAdverbialAdverb},  {kAdverbial, "a", categoryOfAdverbialOther},
      {kComplement, "v", categoryOfComplementVerbAdjective}, {kComplement, "a", categoryOfComplementVerbAdjective},
      {kComplement, "d", categoryOfComplementOther}, {kNoComponent, "n", nullptr},
      {7, "n", nullptr},
  };
  // Subject and object fall back to their "other" map for tag classes without a map of their own
  // (m and U for subject, v for object). Complement uses one map for both v and a, and
  // kNoComponent and 7 give nullptr.
  for (const Row& row : kRows)
    EXPECT_EQ(wordCategoryLookupFor(row.component, row.tagClass), row.lookup) << row.component << row.tagClass;
}

// All divisions of a GBK text into words (whole characters), in order.
void divisions(std::string_view text, std::vector<std::string>& current,
               const std::function<void(const std::vector<std::string>&)>& visit) {
  // Nothing is left to divide, so the words gathered in current form one complete division and are
  // passed to visit.
  if (text.empty()) {
    visit(current);
    return;
  }
  std::size_t end = 0;
  while (end < text.size()) {
    // Each step takes one more whole character: a GBK lead byte followed by another byte adds two,
    // any other byte adds one, so a double-byte character is never split. A lead byte at the very
    // end counts alone.
    end += isGbkLead(static_cast<unsigned char>(text[end])) && end + 1 < text.size() ? 2 : 1;
    current.emplace_back(text.substr(0, end));
    // The prefix becomes the next word and the rest is divided recursively. Popping it then lets
    // the next longer prefix be tried, so "ab" yields [a, b] and then [ab].
    divisions(text.substr(end), current, visit);
    current.pop_back();
  }
}

// Every class a word may carry in a component: the non-NULL answers of the component's maps.
std::vector<std::string> classesOf(int component, const std::string& word) {
  std::vector<std::string> out;
  for (const WordMapRow& row : kWordMaps)
    if (row.component == component) {
      const char* text = row.lookup(word);
      // NULL answers are dropped, so a word that no map of the component knows yields an empty
      // list.
      if (std::string_view(text) != "NULL") out.emplace_back(text);
    }
  return out;
}

// Whether the words, looked up in their roles with any tag class, can join to `value`.
bool joinsTo(const std::vector<std::string>& words, const std::vector<int>& roles, std::size_t i,
             std::string_view value) {
  // All words are used up, so the join succeeds only if value is used up too.
  if (i == words.size()) return value.empty();
  // Tries each class of word i as a prefix of value and recurses on the rest. For classes A and B,
  // the value AB splits into A, then B, then the empty rest.
  for (const std::string& cls : classesOf(roles[i], words[i]))
    if (value.substr(0, cls.size()) == cls && joinsTo(words, roles, i + 1, value.substr(cls.size()))) return true;
  return false;
}

TEST_F(CategoryMaps, EveryPhraseValueIsTheJoinOfItsWordsExceptTheAlwaysImproperKeys) {
  struct Kind {
    CategoryMap* map;
    std::size_t keys;
    int first, second;
    int firstMin, firstMax, secondMin, secondMax;  // how many words of each role a key holds
  };
  // The key counts and role limits of the six phrase maps. Attribute-object allows 1 to 9
  // attribute words before one object word, predicate-complement allows one predicate and up to 9
  // complement words, and subject-predicate and predicate-object allow one word, then one or two.
  const Kind kKinds[] = {
      {&g_attributeObjectPhraseCategoryMap, 20, kAttribute, kObject, 1, 9, 1, 1},
      {&g_attributeSubjectPhraseCategoryMap, 12, kAttribute, kSubject, 1, 9, 1, 1},
      {&g_adverbialPredicatePhraseCategoryMap, 17, kAdverbial, kPredicate, 1, 9, 1, 1},
      {&g_predicateComplementPhraseCategoryMap, 28, kPredicate, kComplement, 1, 1, 1, 9},
      {&g_subjectPredicatePhraseCategoryMap, 77, kSubject, kPredicate, 1, 1, 1, 2},
      {&g_predicateObjectPhraseCategoryMap, 54, kPredicate, kObject, 1, 1, 1, 2},
  };
  // Keys whose value no division of the key produces. Each must be met exactly once in its map.
  const std::set<std::pair<const CategoryMap*, std::string>> kAlwaysImproper = {
      {&g_attributeSubjectPhraseCategoryMap, "二个梨子"},
      {&g_attributeSubjectPhraseCategoryMap, "kalimba0音乐"},
      {&g_adverbialPredicatePhraseCategoryMap, "三次走到"},
      {&g_adverbialPredicatePhraseCategoryMap, "一次咧"},
      {&g_adverbialPredicatePhraseCategoryMap, "墙壁前张开"},
      {&g_adverbialPredicatePhraseCategoryMap, "在墙壁前张开"},
      {&g_subjectPredicatePhraseCategoryMap, "吃了"},
      {&g_subjectPredicatePhraseCategoryMap, "走很"},
      {&g_subjectPredicatePhraseCategoryMap, "到水"},
      {&g_predicateObjectPhraseCategoryMap, "走很"},
      {&g_predicateObjectPhraseCategoryMap, "到水"},
  };
  std::size_t improperSeen = 0;
  for (const Kind& kind : kKinds) {
    kind.map->resetForTest();
    // ensureFilled fills the map without a lookup before the count is checked.
    kind.map->ensureFilled();
    EXPECT_EQ(kind.map->size(), kind.keys) << kind.map->name();
    // ASSERT_NE inside the lambda returns only from the lambda, so the walk goes on with the next
    // key.
    kind.map->forEachEntry([&](std::string_view key, const CategoryHandler* h) {
      ASSERT_NE(h, nullptr);
      // No phrase entry may print on a hit.
      EXPECT_FALSE(h->echo) << key;
      bool joins = false;
      std::vector<std::string> current;
      divisions(key, current, [&](const std::vector<std::string>& words) {
        for (int n1 = kind.firstMin; n1 <= kind.firstMax && !joins; ++n1) {
          // With 3 words and first-role limits 1 to 9, n1 = 1 and n1 = 2 leave n2 = 2 and n2 = 1.
          // n1 = 3 leaves 0 and is skipped for falling below the second minimum.
          const int n2 = static_cast<int>(words.size()) - n1;
          if (n2 < kind.secondMin || n2 > kind.secondMax) continue;
          // Every word starts in the second role, and the first n1 words are switched to the first
          // role.
          std::vector<int> roles(words.size(), kind.second);
          for (int i = 0; i < n1; ++i) roles[static_cast<std::size_t>(i)] = kind.first;
          joins = joinsTo(words, roles, 0, h->text);
        }
      });
      const bool improper = kAlwaysImproper.count({kind.map, std::string(key)}) > 0;
      // The bool adds as 0 or 1.
      improperSeen += improper;
      // A key must join exactly when it is not listed as improper. Adding a key that does not
      // join, or making a listed key join, fails here.
      EXPECT_EQ(joins, !improper) << kind.map->name() << " " << key << " -> " << h->text;
    });
  }
  // Every listed improper key was found in its map.
  EXPECT_EQ(improperSeen, kAlwaysImproper.size());
  console.take();  // the word lookups of the search echo
}

TEST_F(CategoryMaps, PhraseLookupsAnswerTheirOwnKindOnly) {
  struct Row {
    const char* candidate;
    const char* texts[6];  // AO, AS, AP, PC, SP, PO
  };
  const Row kRows[] = {
      {"一个苹果", {"数量类水果类", "数量类水果类", "NULL", "NULL", "NULL", "NULL"}},
      {"一个橘子", {"数量类水果类", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"一个苹果d300", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"机器人阿芮", {"名词人类", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"kalimba0音乐", {"NULL", "音乐类音乐", "NULL", "NULL", "NULL", "NULL"}},
      {"Kalimba0音乐", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"一次咧", {"NULL", "NULL", "数词量词数词量词行为动词", "NULL", "NULL", "NULL"}},
      {"吃了", {"NULL", "NULL", "NULL", "行为动词结果", "行为动词结果补语", "NULL"}},
      {"绕旋转", {"NULL", "NULL", "NULL", "行为动词行为动词", "NULL", "NULL"}},
      {"到水", {"NULL", "NULL", "NULL", "行为动词物质类", "行为动词物质类", "行为动词物质类"}},
      {"走很", {"NULL", "NULL", "NULL", "NULL", "行为动词程度补语", "行为动词程度补语"}},
      {"他想拿", {"NULL", "NULL", "NULL", "NULL", "人类心理动词行为动词", "NULL"}},
      {"芮戈拿", {"NULL", "NULL", "NULL", "NULL", "人类行为动词", "NULL"}},
      {"芮戈", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"纸筒人侧身转圈", {"NULL", "NULL", "NULL", "NULL", "模型类行为动词行为动词", "NULL"}},
      {"吃苹果", {"NULL", "NULL", "NULL", "NULL", "NULL", "行为动词水果类"}},
      {"吃苹果d300", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
      {"是几次", {"NULL", "NULL", "NULL", "NULL", "NULL", "判断词疑问词量词"}},
      {"", {"NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}},
  };
  const CollocationKind kKinds[] = {CollocationKind::kAttributeObject,     CollocationKind::kAttributeSubject,
                                    CollocationKind::kAdverbialPredicate,  CollocationKind::kPredicateComplement,
                                    CollocationKind::kSubjectPredicate,    CollocationKind::kPredicateObject};
  // phraseCategoryLookupFor maps each CollocationKind to its lookup. A candidate answers only in
  // the maps that hold it, and a suffix such as d300 or a change of case makes it miss.
  for (const Row& row : kRows)
    for (int i = 0; i < 6; ++i)
      EXPECT_STREQ(phraseCategoryLookupFor(kKinds[i])(row.candidate), row.texts[i]) << row.candidate << " " << i;
  // Shared values are one static text.
  EXPECT_EQ(phraseCategoryOfPredicateComplement("到水"), phraseCategoryOfSubjectPredicate("到水"));
  // The predicate-complement value for 绕旋转 is the same static text a word map returns for 拿走.
  EXPECT_EQ(phraseCategoryOfPredicateComplement("绕旋转"), categoryOfPredicateVerb("拿走"));
  CategoryResultSlot slot;
  // The slot overload of a phrase map fills slot.text just as the word maps' overload does.
  EXPECT_STREQ(phraseCategoryOfPredicateObject(slot, "拿啥"), "行为动词疑问词");
  EXPECT_STREQ(slot.text, "行为动词疑问词");
  // None of the phrase or word lookups in this test print.
  EXPECT_EQ(console.take(), "");
}

TEST_F(CategoryMaps, ActionMapsLeaveTheirMarks) {
  struct Row {
    void (*dispatch)(std::string_view);
    const char* key;
    const char* printed;
    std::function<void()> expect;
  };
  // Each row dispatches one key and checks the mark its handler left and what it printed. A miss
  // prints "no function0:" with the key and leaves the mark at its reset value.
  const Row kRows[] = {
      {dispatchPredicateObjectAction, "吃苹果", "", [] { EXPECT_EQ(g_lexicon.predicateObjectActionCode, 101); }},
      {dispatchPredicateObjectAction, "啃梨子", "", [] { EXPECT_EQ(g_lexicon.predicateObjectActionCode, 101); }},
      {dispatchPredicateObjectAction, "拿苹果", "", [] { EXPECT_EQ(g_lexicon.predicateObjectActionCode, 103); }},
      {dispatchPredicateObjectAction, "拿了", "no function0:拿了\n",
       [] { EXPECT_EQ(g_lexicon.predicateObjectActionCode, 0); }},
      {dispatchPredicateComplementAction, "吃苹果", "",
       [] { EXPECT_EQ(g_lexicon.predicateComplementActionCode, 101); }},
      {dispatchPredicateComplementAction, "拿了", "",
       [] { EXPECT_EQ(g_lexicon.predicateComplementActionCode, 101); }},
      {dispatchAdverbialPredicateAction, "吃橘子", "", [] { EXPECT_EQ(g_lexicon.adverbialPredicateActionCode, 101); }},
      {dispatchAdverbialPredicateAction, "拿了", "no function0:拿了\n",
       [] { EXPECT_EQ(g_lexicon.adverbialPredicateActionCode, 0); }},
      {dispatchAttributeObjectSlotAction, "一个橘子d300", "", [] { EXPECT_EQ(g_lexicon.quantityA, 1); }},
      {dispatchAttributeObjectSlotAction, "一元钱f300", "", [] { EXPECT_EQ(g_lexicon.quantityA, 1); }},
      {dispatchAttributeObjectSlotAction, "一个橘子", "no function0:一个橘子\n",
       [] { EXPECT_EQ(g_lexicon.quantityA, 0); }},
      {dispatchAttributeObjectSlotAction, "几个苹果fa300", "", [] { EXPECT_EQ(g_lexicon.quantityA, 0); }},
      {dispatchAttributeObjectSlotAction, "fun1", "call test::func1\n", [] {}},
      {dispatchAttributeObjectSlotAction, "测试测试", "",
       [] {
         EXPECT_EQ(g_blackboard.leftHandX, 99088);
         EXPECT_EQ(g_blackboard.leftHandY, 887766);
       }},
      {dispatchAttributeSubjectSlotAction, "一个苹果f100", "", [] { EXPECT_EQ(g_lexicon.quantityB, 1); }},
      {dispatchAttributeSubjectSlotAction, "六元钱fa100", "", [] { EXPECT_EQ(g_lexicon.quantityC, 6); }},
      {dispatchAttributeSubjectSlotAction, "fun3", "call test::func3\n", [] {}},
      {dispatchAdverbialPredicateSlotAction, "能打", "", [] { EXPECT_EQ(g_lexicon.hitCount, 1); }},
      {dispatchAdverbialPredicateSlotAction, "能打d200", "no function0:能打d200\n",
       [] { EXPECT_EQ(g_lexicon.hitCount, 0); }},
      {dispatchAdverbialPredicateSlotAction, "向前走f200", "", [] {}},
      {dispatchAdverbialPredicateSlotAction, "fun1", "call test::func1\n", [] {}},
      {dispatchPredicateComplementSlotAction, "跑了", "", [] { EXPECT_EQ(g_lexicon.complementVerdict, 1); }},
      {dispatchPredicateComplementSlotAction, "d200跑了", "no function0:d200跑了\n",
       [] { EXPECT_EQ(g_lexicon.complementVerdict, 0); }},
      {dispatchPredicateComplementSlotAction, "fun1", "no function0:fun1\n", [] {}},
      {dispatchPredicateComplementSlotAction, "d200好了", "", [] {}},
      {dispatchPredicateComplementSlotAction, "测试的苹果", "",
       [] {
         EXPECT_EQ(g_blackboard.leftHandX, 999999);
         EXPECT_EQ(g_blackboard.leftHandY, 8888);
       }},
      {dispatchPredicateComplementSlotAction, "测试测试t300", "",
       [] {
         EXPECT_EQ(g_blackboard.leftHandX, 911118);
         EXPECT_EQ(g_blackboard.leftHandY, 8000008);
       }},
      {dispatchNamedPersonAction, "芮戈", "", [] { EXPECT_EQ(g_lexicon.namedPersonIndex, 1); }},
      {dispatchNamedPersonAction, "他", "", [] { EXPECT_EQ(g_lexicon.namedPersonIndex, 2); }},
      {dispatchNamedPersonAction, "她", "no function0:她\n", [] { EXPECT_EQ(g_lexicon.namedPersonIndex, 0); }},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.key);
    // Both globals are reset per row, so any mark comes from this row's key alone.
    g_lexicon.reset();
    g_blackboard.reset();
    // The expect lambda runs right after the dispatch and reads the globals the handler wrote.
    row.dispatch(row.key);
    row.expect();
    EXPECT_EQ(console.take(), row.printed);
  }
  // The 几 answer of the money sentences: 1 / 1 * 6.
  g_lexicon.reset();
  dispatchAttributeSubjectSlotAction("一个苹果f100");
  dispatchAttributeObjectSlotAction("一元钱f300");
  dispatchAttributeSubjectSlotAction("六元钱fa100");
  // quantityA 1, quantityB 1 and quantityC 6 give 1 / 1 * 6 = 6, with the integer division done
  // first.
  EXPECT_EQ(g_lexicon.quantityA / g_lexicon.quantityB * g_lexicon.quantityC, 6);
  // A miss leaves a mark as an earlier hit left it; xx1 clears the named person.
  dispatchNamedPersonAction("他");
  dispatchNamedPersonAction("她");
  // The miss on 她 keeps the 2 that 他 set.
  EXPECT_EQ(g_lexicon.namedPersonIndex, 2);
  dispatchNamedPersonAction("xx1");
  EXPECT_EQ(g_lexicon.namedPersonIndex, 0);
  console.take();
}

TEST_F(CategoryMaps, ActionMapsHoldTheirKeysAfterTheFirstDispatch) {
  const struct {
    HandlerMap* map;
    void (*dispatch)(std::string_view);
    std::size_t keys;
  } kRows[] = {{&g_predicateObjectActionMap, dispatchPredicateObjectAction, 5},
               {&g_predicateComplementActionMap, dispatchPredicateComplementAction, 5},
               {&g_adverbialPredicateActionMap, dispatchAdverbialPredicateAction, 4},
               {&g_attributeObjectSlotActionMap, dispatchAttributeObjectSlotAction, 5},
               {&g_attributeSubjectSlotActionMap, dispatchAttributeSubjectSlotAction, 5},
               {&g_adverbialPredicateSlotActionMap, dispatchAdverbialPredicateSlotAction, 4},
               {&g_predicateComplementSlotActionMap, dispatchPredicateComplementSlotAction, 5},
               {&g_namedPersonActionMap, dispatchNamedPersonAction, 4}};
  for (const auto& row : kRows) {
    row.map->resetForTest();
    // One dispatch, even a miss, fills the whole map, so size() then counts every key.
    row.dispatch("没有");
    EXPECT_TRUE(row.map->filled()) << row.map->name();
    EXPECT_EQ(row.map->size(), row.keys) << row.map->name();
  }
  // The test word of the three test keys is no key of any word category map.
  for (const WordMapRow& row : kWordMaps) EXPECT_STREQ(row.lookup("测试"), "NULL");
  // Drops whatever the dispatches printed.
  console.take();
}

}  // namespace
}  // namespace kesu
