/*
 * Makes up a computer player's name, picture and sex from fixed lists. One Draw decides the sex by
 * chance and hands over to the other, which picks the picture and the name from the lists for that
 * sex, so the two always fit each other. Nothing is remembered between calls: two draws can return
 * the same name or picture, and a caller that needs distinct players has to compare them itself.
 */
#include "kit/bots/bot_name_table.hpp"

namespace orlimar {

// The length is part of the type and must match the declaration. When a name is added or removed,
// change the count in both places: one name too many does not compile, while one too few leaves an
// empty entry at the end that Draw could pick. Some entries are two words, so a name may contain a
// space.
const std::array<std::string_view, 157> BotNameTable::RandomNamesBoy = {
    "Abir",   "Adil",     "Adnan",     "Afzal",     "Ahsan",     "Ajay",      "Akash",    "Akram",  "Alamin", "Alif",
    "Amin",   "Amit",     "Anik",      "Anis",      "Anwar",     "Apu",       "Arif",     "Arjun",  "Arman",  "Arnob",
    "Asad",   "Ashik",    "Asif",      "Atik",      "Ayan",      "Azad",      "Babul",    "Badal",  "Bappi",  "Belal",
    "Bijoy",  "Bikash",   "Bipul",     "Chandan",   "Dipu",      "Dulal",     "Ehsan",    "Emon",   "Enam",   "Fahad",
    "Fahim",  "Faisal",   "Farhan",    "Faruk",     "Firoz",     "Gopal",     "Habib",    "Hafiz",  "Hamid",  "Hanif",
    "Harun",  "Hasan",    "Helal",     "Himel",     "Hridoy",    "Ibrahim",   "Iftekhar", "Imran",  "Iqbal",  "Irfan",
    "Ismail", "Jahid",    "Jamal",     "Jamil",     "Jasim",     "Javed",     "Jibon",    "Jisan",  "Joy",    "Jubayer",
    "Kabir",  "Kamal",    "Kamrul",    "Karim",     "Kawsar",    "Khalid",    "Khokon",   "Liton",  "Mahbub", "Mahfuz",
    "Mahin",  "Mamun",    "Manik",     "Maruf",     "Masud",     "Mehedi",    "Milon",    "Minhaj", "Mithun", "Mizan",
    "Mohsin", "Monir",    "Mukul",     "Munna",     "Murad",     "Nadim",     "Nahid",    "Nasir",  "Nayeem", "Nazmul",
    "Nikhil", "Niloy",    "Noman",     "Omar",      "Palash",    "Parvez",    "Pavel",    "Pranto", "Pritom", "Rabbi",
    "Rafi",   "Rahat",    "Rahul",     "Rajib",     "Raju",      "Rakib",     "Rana",     "Rashed", "Ratan",  "Ravi",
    "Rifat",  "Ripon",    "Robin",     "Rohan",     "Rony",      "Rubel",     "Sabbir",   "Sadik",  "Sagor",  "Saif",
    "Sajib",  "Salman",   "Sameer",    "Selim",     "Shafiq",    "Shahin",    "Shanto",   "Shuvo",  "Siam",   "Sohel",
    "Sujon",  "Sumon",    "Tanvir",    "Tareq",     "Tuhin",     "Tushar",    "Uzzal",    "Wasim",  "Yasin",  "Zahir",
    "Zia",    "Kalu Mia", "Raju Bhai", "Boro Mama", "Montu Mia", "Abu Taleb", "Nur Alam"};

// Longer than the boys' list, which makes it another type: the two can't be swapped through one
// reference or pointer to std::array. The longest names in both lists have nine characters, the
// space included, which matters to a label of fixed width.
const std::array<std::string_view, 220> BotNameTable::RandomNamesGirl = {
    "Adiba",    "Aditi",     "Afia",     "Afrin",    "Afroza",   "Afsana",  "Aisha",   "Aklima",   "Alo",
    "Alpona",   "Ambia",     "Amena",    "Amrita",   "Ananya",   "Anika",   "Anila",   "Anita",    "Anjali",
    "Anjuman",  "Antara",    "Anwara",   "Aparna",   "Aradhya",  "Arpita",  "Asha",    "Asma",     "Atiya",
    "Ayesha",   "Azra",      "Barsha",   "Beauty",   "Bela",     "Bidisha", "Bijli",   "Bilkis",   "Bina",
    "Bindu",    "Bipasha",   "Bithi",    "Bonna",    "Bristy",   "Bushra",  "Chaity",  "Champa",   "Chandni",
    "Chhaya",   "Chitra",    "Dalia",    "Deepa",    "Dilara",   "Dilruba", "Dipika",  "Disha",    "Diya",
    "Dola",     "Doyel",     "Elma",     "Era",      "Esha",     "Eti",     "Eva",     "Fabiha",   "Fahima",
    "Fahmida",  "Faiza",     "Farah",    "Farhana",  "Faria",    "Farida",  "Farzana", "Fatema",   "Ferdousi",
    "Firoza",   "Gita",      "Gulshan",  "Habiba",   "Hafsa",    "Halima",  "Hasina",  "Hena",     "Hira",
    "Humaira",  "Ila",       "Indrani",  "Ipshita",  "Irin",     "Ishita",  "Ishrat",  "Jahanara", "Jannat",
    "Jasmin",   "Jaya",      "Jerin",    "Jharna",   "Jhumur",   "Jonaki",  "Jui",     "Juthi",    "Kajol",
    "Kakoli",   "Kalpana",   "Kamala",   "Kaniz",    "Kanta",    "Keya",    "Khushi",  "Kobita",   "Kohinoor",
    "Koli",     "Labiba",    "Laboni",   "Laila",    "Lamia",    "Lavanya", "Lima",    "Lipi",     "Lubna",
    "Madhuri",  "Mahi",      "Mahima",   "Mahmuda",  "Maisha",   "Mala",    "Maliha",  "Mallika",  "Marium",
    "Marufa",   "Maya",      "Meera",    "Meghla",   "Mehnaz",   "Mili",    "Mim",     "Mita",     "Mithila",
    "Mitu",     "Mohona",    "Momo",     "Monira",   "Moushumi", "Moyna",   "Mukta",   "Munia",    "Nabila",
    "Nadia",    "Nafisa",    "Nahar",    "Naima",    "Nargis",   "Nasrin",  "Nazia",   "Neela",    "Neha",
    "Nilufar",  "Nipa",      "Nishat",   "Nishi",    "Nodi",     "Nupur",   "Nusrat",  "Oishi",    "Orin",
    "Padma",    "Pakhi",     "Papia",    "Parul",    "Parvin",   "Payel",   "Poly",    "Pooja",    "Prapti",
    "Preeti",   "Priya",     "Purnima",  "Rabeya",   "Raisa",    "Rani",    "Ratna",   "Rehana",   "Rekha",
    "Rimi",     "Rina",      "Ritu",     "Riya",     "Roshni",   "Ruma",    "Rumana",  "Rupa",     "Sabiha",
    "Sabina",   "Salma",     "Samia",    "Sanjida",  "Sathi",    "Shapla",  "Sharmin", "Shila",    "Shimu",
    "Shirin",   "Shreya",    "Sonia",    "Sumi",     "Tahmina",  "Tamanna", "Tania",   "Tanjila",  "Tasnim",
    "Tisha",    "Trisha",    "Tuli",     "Tumpa",    "Urmi",     "Zakia",   "Zara",    "Zinat",    "Nur Jahan",
    "Mitu Apa", "Rupa Moni", "Lal Pori", "Tara Banu"};

// Range leaves out its upper bound, so it gives 0, 1 or 2. Only 2 makes a woman, which comes to
// about one player in three. To change the share, change the bound: 4 would make it one in four.
BotProfile BotNameTable::Draw(Random& random) {
  constexpr int kFemaleDraw = 2;
  return Draw(random, random.Range(0, 3) == kFemaleDraw);
}

// For a caller that has already settled the sex. It uses the generator for the picture first and
// then for the name; with a seeded generator, swapping the two lines would give other players for
// the same seed.
BotProfile BotNameTable::Draw(Random& random, bool female) {
  const int picture = random.Pick(female ? femaleStockPicIndexes : maleStockPicIndexes);
  // The condition chooses between two finished picks, not between the lists, because arrays of
  // different lengths have no common type. Just one of the picks runs.
  const std::string_view name = female ? random.Pick(RandomNamesGirl) : random.Pick(RandomNamesBoy);
  // The copy gives the profile a string of its own, which can be changed without touching the
  // table.
  return {.name = std::string(name), .picture = picture, .female = female};
}

}  // namespace orlimar
