// The word category maps: the meaning class of a bare word, one map per component and tag
// class. Each registrar stores its keys group by group, one group per category handler.
#include <initializer_list>

#include "lexicon/category_registrars.h"

namespace kesu {

namespace {

// The same helper as in category_phrases.cpp. Each translation unit has its own copy because of
// the unnamed namespace. Keys are stored in list order with the handler's address.
void add(CategoryMap& map, const CategoryHandler& handler, std::initializer_list<const char*> keys) {
  for (const char* key : keys) map.add(key, &handler);
}

}  // namespace

// Subject words.

void registerSubjectNounCategories(CategoryMap& m) {
  // The subject and object noun maps each hold their own 苹果 entry. Both point at the same handler,
  // so both yield 水果类.
  add(m, yieldFruitClass, {"苹果", "梨子"});
  add(m, echoVegetableClass, {"白菜"});
  // An echo handler: a hit on 树 prints 草本植物 and a line end, while a hit on 苹果 above prints
  // nothing.
  add(m, echoHerbaceousPlant, {"树"});
  add(m, echoFruitTreeClass, {"苹果树"});
  add(m, echoVehicleClass, {"车"});
  add(m, echoMotorVehicle, {"汽车"});
  add(m, echoAnimalCart, {"马车"});
  add(m, yieldHumanClass,
      {"丁桥", "田舟", "石岚", "钟弦", "罗汀", "沈墨", "柏里安", "阿桐", "阿朴", "阿楠", "阿菱", "阿芮", "芮戈"});
  add(m, yieldSeasonClass, {"秋天"});
  add(m, yieldCurrencyClass, {"钱"});
  add(m, yieldAnimalClass, {"大象"});
  add(m, yieldSprite, {"精灵"});
  add(m, yieldSuppliesClass, {"矩形", "圆球", "键盘"});
  add(m, yieldFileClass, {"简介"});
  add(m, yieldModelClass, {"纸筒人"});
  add(m, yieldMusic, {"音乐"});
}

void registerSubjectPronounCategories(CategoryMap& m) {
  // In the pronoun maps, people yield 人类 and 它 and 它们 yield 动物. 谁 gets 代词 here, while the object
  // pronoun map has no 谁 entry.
  add(m, yieldHumanClass, {"你", "他", "我们", "她", "她们", "我"});
  add(m, yieldAnimal, {"它", "它们"});
  add(m, yieldPronoun, {"谁"});
}

void registerSubjectVerbCategories(CategoryMap& m) {
  // 拿了 is stored as a whole key, separate from 拿. A lookup of 拿了 finds 行为动词 without splitting off
  // 了.
  add(m, yieldActionVerb, {"拿", "拿了", "开", "跑", "捉弄", "看到", "休息"});
  add(m, yieldExistenceChange, {"发", "发生", "掉", "散发", "充满"});
  add(m, yieldMentalVerb, {"心想", "觉得"});
  add(m, yieldDirectionalVerb, {"回复", "回来"});
  add(m, yieldCausativeVerb, {"请", "使", "叫"});
  add(m, yieldModalVerb, {"能", "会"});
}

void registerSubjectAdjectiveCategories(CategoryMap& m) {
  add(m, yieldQualityClass, {"美好", "美", "香"});
  // 漂亮, 精明 and 丑 echo here, while the attribute adjective map gives the same words silent
  // handlers. The same word can print in one map and not in another.
  add(m, echoQualityClass, {"漂亮", "精明", "丑"});
  add(m, echoStateClass, {"大", "小"});
  add(m, yieldStateClass, {"快", "慢", "高", "低", "多", "少"});
}

void registerSubjectOtherCategories(CategoryMap& m) {
  add(m, yieldVerbalNoun, {"所见"});
  // The x keys are spread over different handlers in each other map. In this map, x1 echoes x类 and
  // x2 to x5 echo x.
  add(m, yieldXClass, {"x0", "x6", "x7", "x8", "x9", "x10", "x11", "x12"});
  add(m, echoXClass, {"x1"});
  add(m, echoX, {"x2", "x3", "x4", "x5"});
}

// Object words.

void registerObjectNounCategories(CategoryMap& m) {
  add(m, yieldFruitClass, {"苹果", "橘子", "梨子"});
  add(m, echoVegetableClass, {"白菜"});
  add(m, echoHerbaceousPlant, {"树"});
  add(m, echoVehicleClass, {"车"});
  add(m, echoMotorVehicle, {"汽车"});
  add(m, echoAnimalCart, {"马车"});
  add(m, echoTrafficClass, {"道"});
  add(m, yieldCurrencyClass, {"钱"});
  // Body parts such as 左手 and 腰 are filed under 人类 here. Phrases such as 举右手 and 弯腰 therefore join
  // to 行为动词人类.
  add(m, yieldHumanClass, {"丁桥", "田舟", "石岚", "钟弦", "罗汀", "沈墨", "柏里安", "阿芮", "阿朴", "左手", "右手",
                           "双手", "左腿", "右腿", "腰", "双臂"});
  add(m, yieldMachineClass, {"机头", "机身", "机尾", "机座"});
  add(m, yieldThingClass, {"石块", "小球", "棍子", "圆盘"});
  add(m, yieldPlaceClass, {"蚁窝", "中心"});
  add(m, yieldRankClass, {"长辈"});
  add(m, yieldQuestionNoun, {"原因"});
  add(m, yieldScopeClass, {"许多"});
  add(m, yieldSprite, {"精灵"});
  add(m, yieldAction, {"筋斗", "舞蹈"});
  add(m, yieldHead, {"嘴"});
  add(m, yieldSuppliesClass, {"机器人"});
  add(m, yieldAction, {"筋斗"});  // stored a second time with the same handler
  add(m, yieldSongClass, {"鸭歌", "大山歌"});
  add(m, yieldFileClass, {"图片", "视频文件"});
  add(m, yieldVideo, {"视频"});
  add(m, yieldMusic, {"音乐"});
  add(m, yieldFile, {"文件"});
  add(m, yieldGame, {"游戏"});
  add(m, yieldArtClass, {"壁画"});
}

void registerObjectPronounCategories(CategoryMap& m) {
  add(m, yieldHumanClass, {"你", "他", "我们", "她", "她们", "我"});
  add(m, yieldAnimal, {"它", "它们"});
  add(m, yieldQuestionWord, {"什么", "啥"});
}

void registerObjectOtherCategories(CategoryMap& m) {
  add(m, yieldMeasureWord, {"次"});
  add(m, yieldQuestionWord, {"几"});
  add(m, echoX, {"x3", "x4", "x5"});
  add(m, yieldXClass, {"x6", "x7", "x8", "x9", "x10", "x11", "x12"});
}

// Predicate words.

void registerPredicateVerbCategories(CategoryMap& m) {
  // Each key in this list yields 行为动词. Multi-character keys such as 站在, 砸烂 and 走进 count as one
  // word, so each contributes the class once to a phrase join.
  add(m, yieldActionVerb,
      {"拿", "拿了", "开", "跑", "捉弄", "看到", "休息", "拆解", "修理", "拼接", "吃", "走", "到", "哭",
       "让", "打", "砸烂", "走进", "买", "给", "啃", "去", "来", "说", "晃动", "笑", "咧", "起",
       "过来", "摆", "举", "敬礼", "跨", "弯", "鞠躬", "翻", "做", "绕", "控制", "唱", "播放", "看",
       "听", "转圈", "侧身", "旋转", "站在", "耍", "伸开", "蹲", "趴", "张开"});
  // 拿走 and 去拿 are single keys with a two-class text. So 他拿走 joins to 人类行为动词行为动词.
  add(m, yieldActionVerbActionVerb, {"拿走", "去拿"});
  add(m, yieldExistenceChange, {"发", "发生", "掉", "散发", "充满", "变"});
  add(m, yieldMentalVerb, {"心想", "想", "愿", "觉得", "知道"});
  add(m, yieldDirectionalVerb, {"回复", "回来"});
  add(m, yieldCausativeVerb, {"请", "使", "叫", "使"});  // "使" is stored twice with the same handler
  add(m, yieldModalVerb, {"能", "会"});
  add(m, yieldJudgementWord, {"是"});
}

void registerPredicateAdjectiveCategories(CategoryMap& m) {
  add(m, yieldQualityClass, {"美好", "好", "美", "香"});
  add(m, echoQualityClass, {"漂亮", "精明", "丑"});
  add(m, echoStateClass, {"大", "小"});
  add(m, yieldStateClass, {"快", "慢", "高", "低", "多", "少"});
}

void registerPredicateOtherCategories(CategoryMap& m) {
  add(m, yieldActionVerb, {"bb"});
  add(m, yieldXClass, {"x0", "x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "x11", "x12"});
}

// Attribute words.

void registerAttributeAdjectiveCategories(CategoryMap& m) {
  add(m, yieldQualityClass, {"美好", "美", "漂亮", "精明", "丑", "聪明", "旧", "香"});
  add(m, yieldStateClass, {"大", "小", "快", "慢", "高", "低", "多", "少", "勤快"});
  add(m, yieldColorClass, {"绿色"});
}

void registerAttributeOtherCategories(CategoryMap& m) {
  // 一个 is a key of its own, and 一 and 个 are also stored here, as 数词 and 量词. Which entries a phrase
  // hits depends on how the phrase is split, not on this map.
  add(m, yieldQuantityClass, {"一个", "六元", "一元"});
  add(m, yieldQuestionWordClass, {"几个"});
  add(m, yieldQuestionWord, {"几", "什么"});
  add(m, yieldMeasureWord, {"个", "元", "件"});
  add(m, yieldXClass, {"x4", "x5", "x7", "x8", "x9", "x10"});
  add(m, yieldParticleClass, {"的"});
  add(m, yieldNoun, {"机器人"});
  add(m, yieldNumeral, {"六", "一", "三"});
  add(m, yieldScopeClass, {"许多"});
  add(m, yieldStateClass, {"废弃"});
  add(m, yieldMusicClass, {"Kalimba0"});
  add(m, yieldThingClass, {"墙面"});
  add(m, yieldActionVerb, {"转动"});
}

// Adverbial words.

void registerAdverbialAdverbCategories(CategoryMap& m) {
  // 快 and 多 are 程度副词 here. The adverbial other map gives 快 the class 程度类 and 多 the class 量词, and
  // each map answers on its own.
  add(m, yieldDegreeAdverb, {"非常", "十分", "最", "才", "总", "保", "快", "多", "很", "狠狠", "慢慢"});
  add(m, yieldScopeAdverb, {"也", "都", "只", "光", "分别"});
  add(m, yieldPolarityAdverb, {"不", "非", "没", "必须"});
  add(m, yieldMannerAdverb, {"忽然", "公然", "亲自", "大肆"});
  add(m, yieldMoodAdverb, {"难道", "决", "大约", "竟然"});
  add(m, yieldPlaceAdverb, {"家", "这里", "每处", "无处不在"});
  // 在 is 时间副词 in this map, while the adverbial other map gives it 时间处所. Which class it yields
  // depends on which map is searched.
  add(m, yieldTimeAdverb, {"已经", "呈经", "刚刚", "前天", "昨天", "在", "九点10分"});
}

void registerAdverbialOtherCategories(CategoryMap& m) {
  add(m, yieldMannerAdverb, {"保质"});
  add(m, yieldNumeral, {"三", "一"});
  add(m, yieldMeasureWord, {"次", "多"});
  add(m, yieldQuantityNoun, {"三次", "量", "许多"});
  add(m, yieldParticleClass, {"地"});
  add(m, yieldSeasonClass, {"秋天", "夏季"});
  add(m, yieldActionVerb, {"到"});
  add(m, yieldResult, {"了"});
  add(m, yieldQualityClass, {"旧"});
  add(m, yieldDegreeClass, {"快"});
  add(m, yieldModalAdverb, {"能"});
  add(m, yieldLocalityWord, {"下", "前", "后"});
  add(m, yieldDirectionalVerb, {"向前"});
  add(m, yieldPreposition, {"以"});
  add(m, yieldTimePlace, {"在"});
  add(m, yieldSubstanceClass, {"墙壁"});
  add(m, yieldTimeClass, {"十分钟"});
}

// Complement words.

void registerComplementVerbAdjectiveCategories(CategoryMap& m) {
  add(m, yieldResult, {"了", "错", "好", "紧", "完"});
  // 很 is 程度 both here and in the complement other map, and that gives the 程度 part of 走很久.
  add(m, yieldDegree, {"极", "很", "多", "极了"});
  add(m, yieldState, {"猛", "个", "殷红", "得个", "红"});
  add(m, yieldDirection, {"来", "去", "出", "下"});
  add(m, yieldQuantity, {"一趟", "半月", "两眼", "三遍"});
  add(m, yieldTimePlace, {"在", "到", "于"});
  add(m, yieldTime, {"久"});
  add(m, yieldPossibility, {"得", "不"});
  add(m, yieldQuestionWord, {"几"});
  add(m, yieldActionVerb, {"旋转"});
  add(m, yieldLocality, {"上"});
  // 圆盘 and 上 are in this complement map. Together with 在, they let 趴在圆盘上 join to 行为动词时间处所物体类方位.
  add(m, yieldThingClass, {"圆盘"});
}

void registerComplementOtherCategories(CategoryMap& m) {
  add(m, yieldResult, {"了"});
  add(m, yieldSubstanceClass, {"水"});
  add(m, yieldDegree, {"很"});
  add(m, yieldQuantity, {"几个"});
  add(m, yieldXClass, {"x4", "x5", "x6", "x7", "x8", "x9", "x10", "x11", "x12"});
}

}  // namespace kesu
