// Reviewed word lists of the generator (lower case, UTF-8; ё may be written
// as е, the generator compares with ё written as е).
//
// Each list was made by reading the generated head of the file (lines
// 1..2241, printed with `node make-wordlist.js --report`), by reading the
// nouns that the frequency list does not rank, and by the coverage review of
// the frequency lists' nouns.
'use strict';

const fs = require('fs');
const path = require('path');

const words = (s) => s.split(/\s+/).filter(Boolean);

// A plain list file: '#' starts a comment, "[name]" starts a section; the
// words of each section in the order of the file.
function readSections(file) {
  const sections = {};
  let current = null;
  for (const raw of fs.readFileSync(path.join(__dirname, file), 'utf8').split(/\r?\n/)) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const head = /^\[(.+)\]$/.exec(line);
    if (head) {
      current = head[1];
      if (sections[current]) throw new Error(`${file}: section [${current}] twice`);
      sections[current] = [];
      continue;
    }
    if (!current) throw new Error(`${file}: words before the first section`);
    sections[current].push(...words(line.toLowerCase()));
  }
  return sections;
}

// Reviewed words that must be in the file (words-in.txt, which the data test
// reads too).
const wordsIn = readSections('words-in.txt');
const knownNouns = wordsIn.known;
const keepHomographs = wordsIn.homographs;
const pluralsOfTheirOwn = wordsIn.plurals;
// Nouns that come in by review alone, whatever the sources and the analyser
// say of them.
const addedNouns = [...wordsIn.modern, ...wordsIn.food, ...wordsIn.everyday];
// A child's vocabulary, and the plain everyday five-letter nouns (flowers, food, household,
// body parts): the computer plays them before the rarer words of their length.
const childNouns = [...wordsIn.child, ...wordsIn.reach];
// Plain five-letter nouns that the computer plays after the start words: always within its
// lines, before the rarer words of their length.
const plainNouns = wordsIn.plain;
// Nouns that come in by review for the player alone: never on the computer's lines (two to
// four letters: in the short words' section at the end of the file).
const playerNouns = wordsIn.player;
// Words that the whole-file scans flag and that were reviewed as common nouns of their own.
const scannedNouns = wordsIn.scanned;

// Frequency-list nouns reviewed and left out, by reason (coverage-review.txt).
const coverageReview = readSections('coverage-review.txt');

// Never in the file: obscene and vulgar words, slurs and insults aimed at a
// group of people (their families go by blocked-roots.txt).
const blocklist = words(`
  хуй пизда блядь бля блядство ебля манда мудак мудила мудозвон херня хер хрень
  жопа срака говно дерьмо говнюк засранец сука сучка сучара шлюха шалава потаскуха
  ублюдок пердун пердеж залупа елда дрочка минет пенис
  жид жидовка жидяра хохол хохлушка москаль кацап чурка чучмек хач ниггер негр
  фриц лях чуха арап фаг гяур нехристь
  негритос негритянка педик пидор пидорас гомик педераст даун олигофрен
`);

// Never in the file: words that the analyser lets through as nouns but that
// are mainly something else (interjections, adjectives, verb forms), and case
// forms that a dictionary takes for nouns of their own.
const notNouns = words(`
  привет спасибо первое старое новое целое чужое малый закрой ночное стадий
  цветной людская холодное входящая исходящая поличное упокой умолк скуп рада
  планет маргарит назубок влет
`);

// Never in the file: surnames of literary characters, brands, places and other
// proper names that the sources list as common nouns.
const names = words(`
  плюшкин ноздрев молчалин хлестаков торгсин рабкрин муромец
  пепси волга кольт мерседес тойота фольксваген шкода кадиллак мартини нарзан боржоми
  евровидение аллах морфей юпитер
  марго мирон катенька казимир ланка вятка кабул винница йоркшир селенга чернобыль
  виктория глория мартын гук линкольн
`);

// In the file (the player may use them) but never where the computer plays
// (lines 1..2241). For two to four letters this means not in the file at
// all, since those words must stand within the first 999 lines.
// Rare, archaic, bookish, slangy, rude or odd words that the frequency list
// ranks too high, mostly because their frequency comes from a homograph:
// a case form of another word (ПОЛА from ПОЛ, МЫШЕЙ), a name (ДОННА, МАКСА),
// a verb form (КОПАЛ), an adjective (РАДА, НОВОЕ) or a foreign word (ДЕР).
// Also technical, church, legal and bookish words (КАЛИЙ, СИНОД, ИСТЕЦ, ЭГИДА), informal ones
// (ТЕЛЕК, ПАЦАН, БАКС) and foreign titles and forms of address (СЭР, МИСС, ЛЕДИ, МАДАМ).
const notForComputer = words(`
  су ям ют уд аз аи ер юз юс ял яр
  дон бут пак лан тат рей рея лет пал бон чет кал мол фря лох
  тук сак тис лей лаж зам пук уда бай зет эфа люд пек кап йот пим иды
  фат одр дол див азу аил аир ант боа бот буж пат
  копа меря вона мена леса пола дока рака веди выпь хота
  иуда рута дура хрен тоня фига риза арча марь вика моча бона
  веда войт вест чета попа тори лада мочь плаз скип маки плат рева
  пасс гарт фиск троп мета пенс лука кода отел вено лори тура рожа
  гиль янки мент эдем твин дежа вира рало кика сума крон ярка
  кока донг эрос гран бейт ролл хала сбег лажа темь сакс вист трип чара
  дина
  донна макса кайла кайло парок втора манер
  бердо вилок полок телка ложок скало индий малик булла гнома пяток жучка мание
  тупей часик краля враль донья мазка копал валер ленок милка милок солея колет
  залом селен девон мышей клуня гинея мойра патер отпад сайда хаджи душок френч
  орало целик рожон полом плена скора носка спора риска макао телок финна задел
  отсос засос облом понос попка яичко гнида мразь тварь алкаш сопля фюрер
  парка матка дебил кретин
  гай бек баз кок пора секс псих урод росс чека марс миро соня раба съем
  уток бомж купа пери гага загс
  флинт бритт помин зубок голыш щипец тесло приор гросс ощупь
  чан пан реал фифа рига туше йота пядь сари гну ямб нут туф эму
  новик катар хинди унтер угода горец ротик главк пойло бочар лития
  басок валуй розан навал лобан навой чумак штейн бубна голик каган мирза
  донец донце ровня майна цикля ляпис карел гумно дышло катод олифа гопак
  грозд вычет гобой герр
  ар лис удэ зав акр ост лов кат вар нок паз орт сев дек фок эст фай
  тол фот зык ном мот зуй ржа жор иже
  сейм перл эсер пани перс бора нона коло кюри паль кюре лунь сома кули степ мура
  дека арго толь сема нома одер баск силь копь форс убор кант наст бука
  имам
  думка транш клика птаха раджа сатир волхв чтиво этнос халиф евнух бирюк дукат
  алтын беляк мирра ампир тяжба бином блажь чарка впуск лихва лепта кладь купля билль
  обком
  чело пята уста вече кров улан глас наем прок фрау
  трут теша
  сан мор око бич гон пул лик куш узы бит дот ион пуд пай лаз лог шиш баг явь иго кэш
  уезд грош дитя чадо взор высь нега дева ложе обет удел стан спец киса бяка батя кило фрик бакс
  сушь герц линь круп пуща нива титр ларь уйма жуть бета синь вязь диво зыбь межа паяц кара латы
  ордер графа врата плоть пенни альфа разок денек созыв бремя ислам телек бытие особь садик логик
  ночка истец черед месса пивко омега эгида калий древо зайка домен опись ересь вольт синод лавра
  рупия житие иврит трест шельф рента ареал ротор лобби каппа хунта кварк отток часок малец штамм
  юнкер наезд смска оплот аорта обрез аббат недуг посад метан рознь виола унция греза тромб чрево
  литий гелий брань фотон посыл убыль смута базис душка глубь устой каско пайка откат мазут булат
  квант шнапс фурия спесь ловец варка удаль полип акциз скрин гифка бэкап зумба
  сынок пацан весть благо хвала краса венец манна кредо молва стела посох делец вздор завет прима
  профи чудик умора греча пекло тетка нутро рань начос рамен барыш эстет лубок ампер акрил
  вакса нимфа аскет наган аллюр лимфа фатум бивак догма домна егерь вояка тиара бекас кушак ухват
  сбруя остов фураж эрзац казус аркан утеха ездок отара смрад клест ореол гонор киноа хорда есаул
  бронх адепт канва набат враки мулла идиом аршин босяк сноха саржа орава
  оффер бранч лунго матча ридер тизер смайл админ токен зеро шоры барин страж
  козлы оковы флаер драфт дроид диско
  сэр мисс леди мсье мэтр мадам месье
`);

// Plurals of nouns that have a singular, which the dictionary files as
// plural-only nouns and whose singular neither source has.
const pluralForms = words(`
  тефтели
`);

// Where the computer never plays them (after line 2241; two to four letters:
// not in the file): words a player would not welcome from the computer.
// Insults and words that read as aimed at the player, ethnonyms and other
// sensitive words, words with a rude second meaning, bodily and grim words.
const notFromComputer = words(`
  гад хам лжец трус баба дурь рыло гной вонь пах зад черт
  член врун лгун олух прыщ
  козел жулик циник кляча кукиш
  опиум гашиш
  идиот дурак карга девка морда башка бабка дрянь нахал умник злюка балда пижон
  нытик ханжа шпана сброд псина
  еврей цыган азиат немец турок поляк иудей узбек казах немка бурят румын латыш
  рвота запор аборт резня пытка казнь бойня побои порка палач брюхо кишка дырка
  сосок слюна слизь грыжа гниль
  стояк соска киска оргия фетиш
  чех финн грек араб швед серб курд скиф варяг мулат метис ацтек лоно
  труп гроб прах морг склеп траур мумия
  кокс косяк ломка кайф блуд
  язва очко детка транс нарыв заика лузер
`);

// Never in the file: plurals of diminutives and augmentatives (ДЕТИШКИ, РЕБЯТИШКИ, ДЕНЬЖАТА:
// the plain plural is the word), and plurals made of a name or of a plural form (ПЕРУНЫ,
// КНЯЖАТА, НЕЛЮДИ) that the dictionary files as plural-only nouns.
const diminutivePlurals = words(`
  детишки ребятки ребятишки делишки людишки тисочки щипчики саночки детушки деньжата штанишки
  глазенки ножнички деньжищи нервишки сливочки дровишки кудерьки картишки грабельки деньжонки
  деньжишки волосенки брючки воротища воротца княжата нелюди перуны вавилоны
`);

// Never in the file: the second spelling of a word that the file has in its usual spelling
// (КЕШ beside КЭШ, ХЭШТЕГ beside ХЕШТЕГ, ПЕНЬЕ beside ПЕНИЕ, ЭПИСКОП beside ЕПИСКОП).
const variantSpellings = words(`
  кэшбэк хэштег шоппинг кеш зек кич шаверма легинсы гроздие ектенья изделье иканье кабалист кабалистика
  люфа отоман отоманка паремья пассакалья пенье петунья подножье трехвостка тета эпископ штосс
  аббатиса зала югурт клавиш шпрота жирафа
`);

// Five-letter nouns that are poor words to open a game with (poor-openers.txt, which the data
// test reads too): they never stand on lines 1000..1999.
const notForStart = Object.values(readSections('poor-openers.txt')).flat();

module.exports = {
  blocklist, notNouns, names, diminutivePlurals, variantSpellings, notForComputer, notFromComputer, notForStart, keepHomographs, knownNouns,
  pluralsOfTheirOwn, pluralForms, addedNouns, childNouns, plainNouns, playerNouns, scannedNouns, coverageReview,
};
