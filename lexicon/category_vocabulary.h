// The vocabulary of meaning classes: the 77 category texts of the word category maps and
// their handlers. A handler yields its text; an echo handler also prints the text and a line
// end on every hit. Three texts ("性质类", "状态类", "x类") have a silent and an echoing
// handler, so the 77 texts have 80 handlers.
#pragma once

#include <span>

namespace kesu {

// A plain aggregate, so each handler below is a constant-initialized object. The maps hold its
// address, so any handler stored in them needs static storage. Because the handlers are inline
// constexpr variables, the whole program shares one object per handler, and every translation unit
// sees the same address for the same handler.
struct CategoryHandler {
  const char* text;  // static GBK text; lookups hand out this address, never a copy
  bool echo;         // true: print the text and a line end on every hit
};

// This handler is silent: a hit yields 水果类 without printing. The plant and vehicle handlers that
// follow echo. Whether a word prints depends on which handler the word map picked, not on its
// text.
inline constexpr CategoryHandler yieldFruitClass{"水果类", false};
inline constexpr CategoryHandler echoVegetableClass{"蔬菜类", true};
inline constexpr CategoryHandler echoHerbaceousPlant{"草本植物", true};
inline constexpr CategoryHandler echoFruitTreeClass{"果树类", true};
inline constexpr CategoryHandler echoVehicleClass{"车类", true};
inline constexpr CategoryHandler echoMotorVehicle{"动力车", true};
inline constexpr CategoryHandler echoAnimalCart{"畜力车", true};
inline constexpr CategoryHandler yieldHumanClass{"人类", false};
inline constexpr CategoryHandler yieldSeasonClass{"季节类", false};
inline constexpr CategoryHandler yieldCurrencyClass{"货币类", false};
inline constexpr CategoryHandler yieldAnimalClass{"动物类", false};
inline constexpr CategoryHandler yieldSprite{"精灵", false};
inline constexpr CategoryHandler yieldSuppliesClass{"物资类", false};
inline constexpr CategoryHandler yieldFileClass{"文件类", false};
inline constexpr CategoryHandler yieldModelClass{"模型类", false};
inline constexpr CategoryHandler yieldMusic{"音乐", false};
inline constexpr CategoryHandler yieldAnimal{"动物", false};
inline constexpr CategoryHandler yieldPronoun{"代词", false};
// 行为动词 is the class most often given to words. It is the leading part of most predicate-complement
// and predicate-object phrase texts.
inline constexpr CategoryHandler yieldActionVerb{"行为动词", false};
inline constexpr CategoryHandler yieldExistenceChange{"存在发展变化", false};
inline constexpr CategoryHandler yieldMentalVerb{"心理动词", false};
inline constexpr CategoryHandler yieldDirectionalVerb{"趋向动词", false};
inline constexpr CategoryHandler yieldCausativeVerb{"使令动词", false};
inline constexpr CategoryHandler yieldModalVerb{"能愿动词", false};
// 性质类 has a silent and an echoing handler with the same text. In the subject adjective map, 美
// takes the silent one and 漂亮 the echoing one, yet both yield 性质类.
inline constexpr CategoryHandler yieldQualityClass{"性质类", false};
inline constexpr CategoryHandler echoQualityClass{"性质类", true};
// Here the echoing handler comes before the silent one, unlike the 性质类 pair. categoryVocabulary
// follows declaration order, so the two 状态类 entries appear in this order.
inline constexpr CategoryHandler echoStateClass{"状态类", true};
inline constexpr CategoryHandler yieldStateClass{"状态类", false};
inline constexpr CategoryHandler yieldVerbalNoun{"动名词", false};
inline constexpr CategoryHandler yieldXClass{"x类", false};
inline constexpr CategoryHandler echoXClass{"x类", true};
// The text x differs from x类, so it is a class of its own and not a third handler for x类.
inline constexpr CategoryHandler echoX{"x", true};
inline constexpr CategoryHandler echoTrafficClass{"交通类", true};
inline constexpr CategoryHandler yieldPlaceClass{"处所类", false};
inline constexpr CategoryHandler yieldMachineClass{"机器类", false};
inline constexpr CategoryHandler yieldThingClass{"物体类", false};
inline constexpr CategoryHandler yieldRankClass{"级别类", false};
inline constexpr CategoryHandler yieldQuestionNoun{"疑问名词", false};
inline constexpr CategoryHandler yieldScopeClass{"范围类", false};
inline constexpr CategoryHandler yieldAction{"行为", false};
inline constexpr CategoryHandler yieldHead{"头部", false};
inline constexpr CategoryHandler yieldSongClass{"歌曲类", false};
inline constexpr CategoryHandler yieldVideo{"视频", false};
inline constexpr CategoryHandler yieldFile{"文件", false};
inline constexpr CategoryHandler yieldGame{"游戏", false};
inline constexpr CategoryHandler yieldArtClass{"艺术类", false};
inline constexpr CategoryHandler yieldQuestionWord{"疑问词", false};
inline constexpr CategoryHandler yieldMeasureWord{"量词", false};
// The text looks like two joined classes but is a word class. The single words 拿走 and 去拿 carry it,
// so 拿走了 joins to 行为动词行为动词结果.
inline constexpr CategoryHandler yieldActionVerbActionVerb{"行为动词行为动词", false};
inline constexpr CategoryHandler yieldJudgementWord{"判断词", false};
inline constexpr CategoryHandler yieldColorClass{"色彩类", false};
inline constexpr CategoryHandler yieldQuantityClass{"数量类", false};
inline constexpr CategoryHandler yieldQuestionWordClass{"疑问词类", false};
inline constexpr CategoryHandler yieldParticleClass{"助词类", false};
inline constexpr CategoryHandler yieldNoun{"名词", false};
inline constexpr CategoryHandler yieldNumeral{"数词", false};
inline constexpr CategoryHandler yieldMusicClass{"音乐类", false};
inline constexpr CategoryHandler yieldDegreeAdverb{"程度副词", false};
inline constexpr CategoryHandler yieldScopeAdverb{"范围副词", false};
inline constexpr CategoryHandler yieldPolarityAdverb{"肯否副词", false};
inline constexpr CategoryHandler yieldMannerAdverb{"情态副词", false};
inline constexpr CategoryHandler yieldMoodAdverb{"语气副词", false};
inline constexpr CategoryHandler yieldPlaceAdverb{"地点副词", false};
inline constexpr CategoryHandler yieldTimeAdverb{"时间副词", false};
inline constexpr CategoryHandler yieldQuantityNoun{"数量名词", false};
// 了 carries 结果 in the adverbial other map and in both complement maps. That is the source of the
// 结果 suffix in phrases such as 吃了.
inline constexpr CategoryHandler yieldResult{"结果", false};
inline constexpr CategoryHandler yieldDegreeClass{"程度类", false};
inline constexpr CategoryHandler yieldModalAdverb{"能愿副词", false};
inline constexpr CategoryHandler yieldLocalityWord{"方位词", false};
inline constexpr CategoryHandler yieldPreposition{"介词", false};
// 在 carries this class in the adverbial other map, and 在, 到 and 于 carry it in the complement
// verb-adjective map. That gives the 时间处所 part of 趴在.
inline constexpr CategoryHandler yieldTimePlace{"时间处所", false};
inline constexpr CategoryHandler yieldSubstanceClass{"物质类", false};
inline constexpr CategoryHandler yieldTimeClass{"时间类", false};
inline constexpr CategoryHandler yieldDegree{"程度", false};
inline constexpr CategoryHandler yieldState{"状态", false};
inline constexpr CategoryHandler yieldDirection{"趋向", false};
inline constexpr CategoryHandler yieldQuantity{"数量", false};
inline constexpr CategoryHandler yieldTime{"时间", false};
inline constexpr CategoryHandler yieldPossibility{"可能", false};
inline constexpr CategoryHandler yieldLocality{"方位", false};

// The 80 handlers of the vocabulary, in the order above.
std::span<const CategoryHandler* const> categoryVocabulary();

}  // namespace kesu
