// The phrase category maps, one per collocation kind: the combined class (the classes of
// the phrase's words joined in phrase order) that a phrase must carry to be a correct
// collocation. The values are stored as they stand; a few are not the join of their key's
// words, so the checks always judge those phrases improper.
#include <initializer_list>

#include "lexicon/category_registrars.h"

namespace kesu {

namespace {

// Stores each key in list order, every one pointing at the same handler. The map keeps the
// handler's address, not a copy. That address stays valid because each handler passed here is a
// namespace-scope object with static storage. The helper sits in an unnamed namespace, so it does
// not clash with the helper of the same name in category_words.cpp.
void add(CategoryMap& map, const CategoryHandler& handler, std::initializer_list<const char*> keys) {
  for (const char* key : keys) map.add(key, &handler);
}

// Combined categories of the modifier collocations.
constexpr CategoryHandler yieldQuantityClassFruitClass{"数量类水果类", false};
// Every handler in this file has echo false, so a phrase hit yields its text and prints nothing.
// The text is a fixed literal and is not built from the word maps, so an edited value has to be
// joined again by hand from the word classes. For example, in the word maps 一元 is 数量类 and 钱 is
// 货币类, which joins to this text for 一元钱.
constexpr CategoryHandler yieldQuantityClassCurrencyClass{"数量类货币类", false};
constexpr CategoryHandler yieldQualityClassVehicleClass{"性质类车类", false};
constexpr CategoryHandler yieldScopeClassFruitClass{"范围类水果类", false};
constexpr CategoryHandler yieldQualityClassFruitClass{"性质类水果类", false};
// 几个苹果 maps here. The text is the join for the split 几 (疑问词) + 个 (量词) + 苹果 (水果类). The attribute
// word map also holds 几个 as a single word of class 疑问词类.
constexpr CategoryHandler yieldQuestionWordMeasureWordFruitClass{"疑问词量词水果类", false};
constexpr CategoryHandler yieldQuantityClassQuestionWord{"数量类疑问词", false};
constexpr CategoryHandler yieldQuestionWordQuestionNoun{"疑问词疑问名词", false};
constexpr CategoryHandler yieldNounHumanClass{"名词人类", false};
constexpr CategoryHandler yieldQuestionWordMeasureWord{"疑问词量词", false};
constexpr CategoryHandler yieldQuantityClassSprite{"数量类精灵", false};
constexpr CategoryHandler yieldStateClassSprite{"状态类精灵", false};
constexpr CategoryHandler yieldStateClassHerbaceousPlant{"状态类草本植物", false};
// A class appears once for each word that carries it. 一个小树 is 一个 (数量类) + 小 (状态类) + 树 (草本植物), and
// that joins to this text.
constexpr CategoryHandler yieldQuantityClassStateClassHerbaceousPlant{"数量类状态类草本植物", false};
constexpr CategoryHandler yieldColorClassFruitClass{"色彩类水果类", false};
constexpr CategoryHandler yieldQuantityClassThingClass{"数量类物体类", false};
constexpr CategoryHandler yieldParticleClassThingClass{"助词类物体类", false};
// 转动的圆盘 is 转动 (行为动词 in the attribute map) + 的 (助词类) + 圆盘 (物体类). Dropping the verb gives 的圆盘, which
// is the text one line above.
constexpr CategoryHandler yieldActionVerbParticleClassThingClass{"行为动词助词类物体类", false};
constexpr CategoryHandler yieldThingClassArtClass{"物体类艺术类", false};
constexpr CategoryHandler yieldParticleClassFruitClass{"助词类水果类", false};
constexpr CategoryHandler yieldParticleClassVehicleClass{"助词类车类", false};
constexpr CategoryHandler yieldQualityClassParticleClassVehicleClass{"性质类助词类车类", false};
constexpr CategoryHandler yieldColorClassSprite{"色彩类精灵", false};
constexpr CategoryHandler yieldMusicClassMusic{"音乐类音乐", false};
constexpr CategoryHandler yieldDegreeAdverbActionVerb{"程度副词行为动词", false};
constexpr CategoryHandler yieldTimeAdverbActionVerb{"时间副词行为动词", false};
constexpr CategoryHandler yieldNumeralMeasureWordActionVerb{"数词量词行为动词", false};
// 三次走到 is 三 (数词) + 次 (量词) + 走 + 到, and the last two are each 行为动词. That is why 行为动词 appears twice
// in the text.
constexpr CategoryHandler yieldNumeralMeasureWordActionVerbActionVerb{"数词量词行为动词行为动词", false};
constexpr CategoryHandler yieldModalAdverbActionVerb{"能愿副词行为动词", false};
constexpr CategoryHandler yieldScopeAdverbJudgementWord{"范围副词判断词", false};
// For 一下下打, 一 is 数词 and each 下 is 方位词 in the adverbial map, followed by 打 (行为动词). The repeated
// word repeats its class in the join.
constexpr CategoryHandler yieldNumeralLocalityWordLocalityWordActionVerb{"数词方位词方位词行为动词", false};
constexpr CategoryHandler yieldNumeralMeasureWordNumeralMeasureWordActionVerb{"数词量词数词量词行为动词", false};
constexpr CategoryHandler yieldDegreeAdverbParticleClassActionVerb{"程度副词助词类行为动词", false};
constexpr CategoryHandler yieldDirectionalVerbActionVerb{"趋向动词行为动词", false};
constexpr CategoryHandler yieldLocalityWordActionVerb{"方位词行为动词", false};
// 十分钟后趴 is 十分钟 (时间类) + 后 (方位词) + 趴 (行为动词). Without its first word the phrase is 后趴, which uses the
// locality handler one line up.
constexpr CategoryHandler yieldTimeClassLocalityWordActionVerb{"时间类方位词行为动词", false};
constexpr CategoryHandler yieldThingClassLocalityWordActionVerb{"物体类方位词行为动词", false};
constexpr CategoryHandler yieldTimePlaceThingClassLocalityWordActionVerb{"时间处所物体类方位词行为动词", false};
// This one handler serves many keys across several add calls in the predicate-complement
// registrar. For example, 吃了 is 吃 (行为动词) + 了 (结果).
constexpr CategoryHandler yieldActionVerbResult{"行为动词结果", false};
constexpr CategoryHandler yieldExistenceChangeResult{"存在发展变化结果", false};
// 走很久 is 走 (行为动词) + 很 (程度 in the complement map) + 久 (时间).
constexpr CategoryHandler yieldActionVerbDegreeTime{"行为动词程度时间", false};
constexpr CategoryHandler yieldActionVerbSubstanceClass{"行为动词物质类", false};
constexpr CategoryHandler yieldExistenceChangeState{"存在发展变化状态", false};
constexpr CategoryHandler yieldExistenceChangeStateResult{"存在发展变化状态结果", false};
constexpr CategoryHandler yieldActionVerbActionVerbResult{"行为动词行为动词结果", false};
// 咧了几下 is 咧 (行为动词), 了 (结果), 几 (疑问词) and 下 (趋向, from the complement map), joined in that order.
constexpr CategoryHandler yieldActionVerbResultQuestionWordDirection{"行为动词结果疑问词趋向", false};
constexpr CategoryHandler yieldActionVerbQuantity{"行为动词数量", false};
constexpr CategoryHandler yieldQualityClassResult{"性质类结果", false};
constexpr CategoryHandler yieldActionVerbLocality{"行为动词方位", false};
constexpr CategoryHandler yieldActionVerbTimePlace{"行为动词时间处所", false};
constexpr CategoryHandler yieldActionVerbTimePlaceThingClass{"行为动词时间处所物体类", false};
// 趴在圆盘上 is 趴 (行为动词) + 在 (时间处所) + 圆盘 (物体类) + 上 (方位). The three handlers above it cover the shorter
// prefixes 趴在 and 趴在圆盘.
constexpr CategoryHandler yieldActionVerbTimePlaceThingClassLocality{"行为动词时间处所物体类方位", false};

// Combined categories of the core collocations.
constexpr CategoryHandler yieldActionVerbResultComplement{"行为动词结果补语", false};
// The subject-predicate and predicate-object registrars both add 走很 with this same handler object.
// Editing its text therefore changes what both maps yield.
constexpr CategoryHandler yieldActionVerbDegreeComplement{"行为动词程度补语", false};
constexpr CategoryHandler yieldFruitClassExistenceChange{"水果类存在发展变化", false};
constexpr CategoryHandler yieldFruitClassJudgementWord{"水果类判断词", false};
// 苹果树使 joins 果树类 and 使令动词. This phrase handler is silent, while the word handler for 苹果树 echoes
// its text on a hit.
constexpr CategoryHandler yieldFruitTreeClassCausativeVerb{"果树类使令动词", false};
constexpr CategoryHandler yieldFruitTreeClassActionVerb{"果树类行为动词", false};
constexpr CategoryHandler yieldFruitTreeClassActionVerbActionVerb{"果树类行为动词行为动词", false};
constexpr CategoryHandler yieldSeasonClassActionVerb{"季节类行为动词", false};
constexpr CategoryHandler yieldFruitClassActionVerb{"水果类行为动词", false};
constexpr CategoryHandler yieldAnimalClassActionVerb{"动物类行为动词", false};
constexpr CategoryHandler yieldPronounJudgementWord{"代词判断词", false};
constexpr CategoryHandler yieldHumanClassJudgementWord{"人类判断词", false};
constexpr CategoryHandler yieldPronounActionVerb{"代词行为动词", false};
constexpr CategoryHandler yieldCurrencyClassActionVerb{"货币类行为动词", false};
constexpr CategoryHandler yieldHumanClassActionVerb{"人类行为动词", false};
// 他想拿 is 他 (人类) + 想 (心理动词) + 拿 (行为动词). The handler two lines down covers the two-word prefix 他想.
constexpr CategoryHandler yieldHumanClassMentalVerbActionVerb{"人类心理动词行为动词", false};
constexpr CategoryHandler yieldHumanClassMentalVerb{"人类心理动词", false};
constexpr CategoryHandler yieldHumanClassActionVerbActionVerb{"人类行为动词行为动词", false};
constexpr CategoryHandler yieldHumanClassCausativeVerb{"人类使令动词", false};
constexpr CategoryHandler yieldHumanClassCausativeVerbActionVerb{"人类使令动词行为动词", false};
constexpr CategoryHandler yieldHumanClassMentalVerbJudgementWord{"人类心理动词判断词", false};
constexpr CategoryHandler yieldSuppliesClassActionVerb{"物资类行为动词", false};
constexpr CategoryHandler yieldModelClassActionVerb{"模型类行为动词", false};
constexpr CategoryHandler yieldModelClassActionVerbActionVerb{"模型类行为动词行为动词", false};
// 吃苹果 is 吃 (行为动词) + 苹果 (水果类). The other five keys added with this handler follow the same
// verb-plus-fruit pattern.
constexpr CategoryHandler yieldActionVerbFruitClass{"行为动词水果类", false};
constexpr CategoryHandler yieldActionVerbVehicleClass{"行为动词车类", false};
constexpr CategoryHandler yieldActionVerbThingClass{"行为动词物体类", false};
constexpr CategoryHandler yieldActionVerbPlaceClass{"行为动词处所类", false};
constexpr CategoryHandler yieldJudgementWordRankClass{"判断词级别类", false};
constexpr CategoryHandler yieldJudgementWordCurrencyClass{"判断词货币类", false};
constexpr CategoryHandler yieldJudgementWordQuestionNoun{"判断词疑问名词", false};
constexpr CategoryHandler yieldExistenceChangeFruitClass{"存在发展变化水果类", false};
constexpr CategoryHandler yieldActionVerbActionVerbFruitClass{"行为动词行为动词水果类", false};
constexpr CategoryHandler yieldActionVerbQuestionWord{"行为动词疑问词", false};
// The object noun map files body parts such as 左手 and 腰 under 人类. So 摆左手 joins to 行为动词人类, just as
// 打阿芮 does.
constexpr CategoryHandler yieldActionVerbHumanClass{"行为动词人类", false};
constexpr CategoryHandler yieldJudgementWordQuestionWordMeasureWord{"判断词疑问词量词", false};
constexpr CategoryHandler yieldJudgementWordQuestionWord{"判断词疑问词", false};
constexpr CategoryHandler yieldJudgementWordHerbaceousPlant{"判断词草本植物", false};
// 翻筋斗 and 做舞蹈 take 行为 from 筋斗 and 舞蹈 in the object noun map. The same holds for 咧嘴, which gets 头部
// from 嘴.
constexpr CategoryHandler yieldActionVerbAction{"行为动词行为", false};
constexpr CategoryHandler yieldActionVerbHead{"行为动词头部", false};
constexpr CategoryHandler yieldActionVerbSuppliesClass{"行为动词物资类", false};
constexpr CategoryHandler yieldActionVerbSongClass{"行为动词歌曲类", false};
constexpr CategoryHandler yieldActionVerbFileClass{"行为动词文件类", false};
constexpr CategoryHandler yieldActionVerbVideo{"行为动词视频", false};
constexpr CategoryHandler yieldActionVerbMusic{"行为动词音乐", false};
constexpr CategoryHandler yieldActionVerbFile{"行为动词文件", false};
constexpr CategoryHandler yieldActionVerbGame{"行为动词游戏", false};
constexpr CategoryHandler yieldActionVerbArtClass{"行为动词艺术类", false};

}  // namespace

// The name must be the one KESU_DECLARE_PHRASE_REGISTRAR builds, register + Name +
// PhraseCategories, or the declaration in category_registrars.h finds no definition. Each
// registrar runs once per map, and the map stores the keys in the order of these add calls.
void registerAttributeObjectPhraseCategories(CategoryMap& m) {
  add(m, yieldQuantityClassFruitClass, {"一个苹果", "一个橘子"});
  add(m, yieldQuantityClassCurrencyClass, {"一元钱"});
  add(m, yieldQualityClassVehicleClass, {"旧车"});
  add(m, yieldScopeClassFruitClass, {"许多苹果"});
  add(m, yieldQualityClassFruitClass, {"旧苹果"});
  add(m, yieldQuestionWordMeasureWordFruitClass, {"几个苹果"});
  add(m, yieldQuantityClassQuestionWord, {"一个什么"});
  add(m, yieldQuestionWordQuestionNoun, {"什么原因"});
  add(m, yieldNounHumanClass, {"机器人阿芮"});
  add(m, yieldQuestionWordMeasureWord, {"几次"});
  add(m, yieldQuantityClassSprite, {"一个精灵"});
  add(m, yieldStateClassSprite, {"小精灵"});
  add(m, yieldStateClassHerbaceousPlant, {"小树"});
  add(m, yieldQuantityClassStateClassHerbaceousPlant, {"一个小树"});
  add(m, yieldColorClassFruitClass, {"绿色苹果"});
  add(m, yieldQuantityClassThingClass, {"一个小球"});
  add(m, yieldParticleClassThingClass, {"的圆盘"});
  add(m, yieldActionVerbParticleClassThingClass, {"转动的圆盘"});
  add(m, yieldThingClassArtClass, {"墙面壁画"});
}

// A handler can be added more than once: yieldQuantityClassFruitClass is used both here and for
// the pear keys below. 一个苹果 and 一个梨子 therefore yield the same address. A key repeated in another
// registrar is a separate entry in a separate map.
void registerAttributeSubjectPhraseCategories(CategoryMap& m) {
  add(m, yieldQuantityClassFruitClass, {"一个苹果"});
  add(m, yieldQualityClassVehicleClass, {"旧车"});
  add(m, yieldParticleClassFruitClass, {"的苹果"});
  add(m, yieldParticleClassVehicleClass, {"的车"});
  add(m, yieldQualityClassParticleClassVehicleClass, {"旧的车"});
  add(m, yieldQuantityClassCurrencyClass, {"六元钱"});
  add(m, yieldQuantityClassFruitClass, {"二个梨子", "一个梨子"});
  add(m, yieldQuantityClassSprite, {"一个精灵"});
  add(m, yieldColorClassFruitClass, {"绿色苹果"});
  add(m, yieldColorClassSprite, {"绿色精灵"});
  add(m, yieldMusicClassMusic, {"kalimba0音乐"});
}

// Adverbial keys put the modifier first and the verb last. The joined text keeps that order, as in
// 已经走, which is 时间副词 + 行为动词.
void registerAdverbialPredicatePhraseCategories(CategoryMap& m) {
  add(m, yieldDegreeAdverbActionVerb, {"多吃"});
  add(m, yieldTimeAdverbActionVerb, {"已经走"});
  add(m, yieldNumeralMeasureWordActionVerb, {"三次走"});
  add(m, yieldNumeralMeasureWordActionVerbActionVerb, {"三次走到"});
  add(m, yieldModalAdverbActionVerb, {"能打"});
  add(m, yieldScopeAdverbJudgementWord, {"分别是"});
  add(m, yieldNumeralLocalityWordLocalityWordActionVerb, {"一下下打"});
  add(m, yieldNumeralMeasureWordNumeralMeasureWordActionVerb, {"一次一次咧", "一次咧"});
  add(m, yieldDegreeAdverbParticleClassActionVerb, {"狠狠地打"});
  add(m, yieldDirectionalVerbActionVerb, {"向前走"});
  // This reuses the handler of 多吃, because 慢慢 and 多 are both 程度副词 in the adverbial adverb map and
  // 伸开 is a 行为动词.
  add(m, yieldDegreeAdverbActionVerb, {"慢慢伸开"});
  add(m, yieldLocalityWordActionVerb, {"后趴"});
  add(m, yieldTimeClassLocalityWordActionVerb, {"十分钟后趴"});
  add(m, yieldLocalityWordActionVerb, {"前张开"});
  add(m, yieldThingClassLocalityWordActionVerb, {"墙壁前张开"});
  add(m, yieldTimePlaceThingClassLocalityWordActionVerb, {"在墙壁前张开"});
}

// yieldActionVerbResult is added in six separate calls. All of them share one handler, but each
// key lands in the map at the position of its own call.
void registerPredicateComplementPhraseCategories(CategoryMap& m) {
  add(m, yieldActionVerbResult, {"吃了", "哭了"});
  add(m, yieldExistenceChangeResult, {"掉了"});
  add(m, yieldActionVerbResult, {"拿了"});
  add(m, yieldActionVerbDegreeTime, {"走很久"});
  add(m, yieldActionVerbSubstanceClass, {"到水"});
  add(m, yieldActionVerbResult, {"跑了", "到了"});
  add(m, yieldExistenceChangeState, {"变红"});
  add(m, yieldExistenceChangeStateResult, {"变红了"});
  add(m, yieldActionVerbResult, {"过来了", "来了", "走了"});
  add(m, yieldActionVerbActionVerbResult, {"拿走了"});
  add(m, yieldActionVerbResult, {"打了"});
  add(m, yieldActionVerbResultQuestionWordDirection, {"咧了几下"});
  add(m, yieldActionVerbResult, {"咧了"});
  add(m, yieldActionVerbQuantity, {"拿几个"});
  add(m, yieldQualityClassResult, {"好了"});
  // No phrase handler with this text is defined in this file, so the vocabulary's word-level
  // handler is used. 绕 and 旋转 are each 行为动词.
  add(m, yieldActionVerbActionVerb, {"绕旋转"});
  add(m, yieldActionVerbLocality, {"站在上"});
  add(m, yieldActionVerbResult, {"张开了"});
  // 趴在 and 蹲在 are both given here with their longer prefixes, in lengthening order. Each added
  // word appends its class, 物体类 and then 方位.
  add(m, yieldActionVerbTimePlace, {"趴在"});
  add(m, yieldActionVerbTimePlaceThingClass, {"趴在圆盘"});
  add(m, yieldActionVerbTimePlaceThingClassLocality, {"趴在圆盘上"});
  add(m, yieldActionVerbTimePlace, {"蹲在"});
  add(m, yieldActionVerbTimePlaceThingClass, {"蹲在圆盘"});
  add(m, yieldActionVerbTimePlaceThingClassLocality, {"蹲在圆盘上"});
}

// Subject-predicate keys put the subject word first. For example, 谁是 is 谁 (代词 in the subject
// pronoun map) + 是 (判断词).
void registerSubjectPredicatePhraseCategories(CategoryMap& m) {
  add(m, yieldActionVerbResultComplement, {"吃了"});
  add(m, yieldActionVerbDegreeComplement, {"走很"});
  add(m, yieldActionVerbSubstanceClass, {"到水"});
  add(m, yieldFruitClassExistenceChange, {"苹果掉", "苹果变"});
  add(m, yieldFruitClassJudgementWord, {"苹果是", "梨子是"});
  add(m, yieldFruitTreeClassCausativeVerb, {"苹果树使"});
  add(m, yieldFruitTreeClassActionVerb, {"苹果树晃动"});
  add(m, yieldFruitTreeClassActionVerbActionVerb, {"苹果树晃动让"});
  add(m, yieldSeasonClassActionVerb, {"秋天到"});
  add(m, yieldFruitClassActionVerb, {"苹果砸烂"});
  add(m, yieldAnimalClassActionVerb, {"大象走进"});
  add(m, yieldPronounJudgementWord, {"谁是"});
  add(m, yieldHumanClassJudgementWord, {"我是"});
  add(m, yieldPronounActionVerb, {"谁让", "谁拿"});
  add(m, yieldCurrencyClassActionVerb, {"钱买"});
  // A single handler covers every person-or-pronoun plus one-verb pair. Adding another such pair
  // only needs a new key in this list, as long as both words carry those classes in the word maps.
  add(m, yieldHumanClassActionVerb,
      {"他拿", "我拿", "你拿", "阿朴拿", "他让", "你让", "你去", "她吃", "我啃", "我来", "他来", "他走", "我走", "她说",
       "阿菱笑", "阿朴走", "阿朴打", "阿芮打", "阿芮咧", "芮戈拿", "芮戈摆", "芮戈举", "芮戈敬礼", "芮戈跨", "芮戈弯",
       "芮戈鞠躬", "芮戈翻", "芮戈做"});
  add(m, yieldHumanClassMentalVerbActionVerb, {"他想拿", "他愿拿", "她想吃"});
  add(m, yieldHumanClassMentalVerb, {"他愿", "他想", "她想"});
  add(m, yieldHumanClassActionVerbActionVerb, {"他拿走", "你去拿"});
  add(m, yieldHumanClassCausativeVerb, {"你叫", "他叫"});
  add(m, yieldHumanClassCausativeVerbActionVerb, {"他叫过来"});
  add(m, yieldHumanClassMentalVerbJudgementWord, {"阿芮知道是"});
  // 矩形绕 joins 矩形 (物资类 in the subject noun map) and 绕 (行为动词).
  add(m, yieldSuppliesClassActionVerb, {"矩形绕", "圆球绕", "键盘控制"});
  // Each key begins with 纸筒人, which the subject noun map files as 模型类, followed by one verb of
  // class 行为动词.
  add(m, yieldModelClassActionVerb,
      {"纸筒人敬礼", "纸筒人唱", "纸筒人播放", "纸筒人做", "纸筒人翻", "纸筒人拿", "纸筒人转圈", "纸筒人侧身",
       "纸筒人站在", "纸筒人耍", "纸筒人看", "纸筒人伸开", "纸筒人张开", "纸筒人蹲", "纸筒人趴"});
  add(m, yieldModelClassActionVerbActionVerb, {"纸筒人侧身转圈"});
}

// Predicate-object keys put the verb first and the object second. For example, 是钱 is 是 (判断词) + 钱
// (货币类).
void registerPredicateObjectPhraseCategories(CategoryMap& m) {
  add(m, yieldActionVerbFruitClass, {"吃苹果", "吃橘子", "啃橘子", "啃梨子", "买苹果", "拿苹果"});
  add(m, yieldActionVerbDegreeComplement, {"走很"});
  add(m, yieldActionVerbSubstanceClass, {"到水"});
  add(m, yieldActionVerbVehicleClass, {"开车"});
  // 站在 is a single key in the predicate verb map. So 站在圆盘 joins only two classes, 行为动词 and 物体类,
  // and not three.
  add(m, yieldActionVerbThingClass, {"砸烂石块", "拿小球", "耍棍子", "站在圆盘"});
  add(m, yieldActionVerbPlaceClass, {"走进蚁窝", "绕中心"});
  add(m, yieldJudgementWordRankClass, {"是长辈"});
  add(m, yieldJudgementWordCurrencyClass, {"是钱"});
  add(m, yieldJudgementWordQuestionNoun, {"是原因"});
  add(m, yieldExistenceChangeFruitClass, {"掉苹果"});
  add(m, yieldActionVerbActionVerbFruitClass, {"拿走苹果"});
  add(m, yieldActionVerbQuestionWord, {"拿什么", "拿啥"});
  add(m, yieldActionVerbHumanClass, {"给她", "让她", "打阿芮", "打阿朴", "摆左手", "摆右手", "摆双手", "举左手",
                                     "举右手", "举双手", "跨左腿", "跨右腿", "弯腰", "伸开双臂"});
  add(m, yieldJudgementWordQuestionWordMeasureWord, {"是几次"});
  add(m, yieldJudgementWordQuestionWord, {"是几"});
  add(m, yieldJudgementWordHerbaceousPlant, {"是树"});
  add(m, yieldActionVerbAction, {"翻筋斗", "做舞蹈"});
  add(m, yieldActionVerbHead, {"咧嘴", "张开嘴"});
  add(m, yieldActionVerbSuppliesClass, {"控制机器人"});
  // 唱鸭歌 is 唱 (行为动词) + 鸭歌 (歌曲类 in the object noun map).
  add(m, yieldActionVerbSongClass, {"唱鸭歌", "唱大山歌"});
  add(m, yieldActionVerbFileClass, {"播放图片", "播放视频文件", "看图片"});
  add(m, yieldActionVerbVideo, {"看视频"});
  add(m, yieldActionVerbMusic, {"听音乐"});
  add(m, yieldActionVerbFile, {"看文件"});
  add(m, yieldActionVerbGame, {"打游戏"});
  add(m, yieldActionVerbArtClass, {"看壁画"});
}

}  // namespace kesu
