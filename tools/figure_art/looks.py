"""Who looks like what. A row's position in its group is the character's look number."""

import faces
import hair

SKINS = {"porcelain": "#ffe3d2", "fair": "#ffd2b0", "peach": "#fbc096", "sand": "#f0c08a", "olive": "#dcaa74",
         "tan": "#d8965e", "bronze": "#c07e4a", "brown": "#a5673c", "umber": "#8a5434", "ebony": "#784a32"}
HAIRS = {"black": "#403a4c", "espresso": "#59392c", "brown": "#8c5630", "auburn": "#b84c2a", "ginger": "#ff8a34",
         "honey": "#e6ac52", "blond": "#ffd95c", "platinum": "#fff6d6", "grey": "#c2c6d2", "white": "#ffffff",
         "red": "#ff3c44", "pink": "#ff7cc0", "violet": "#a468f4", "blue": "#448cff", "teal": "#24d2c4",
         "green": "#6ee04a"}
IRISES = {"dark": "#5a3420", "brown": "#94562a", "amber": "#e09a28", "hazel": "#98923c", "green": "#3cb45c",
          "blue": "#3c94f0", "ice": "#8cd8f4", "grey": "#8c98a8", "violet": "#9c62e8", "red": "#e8443c"}
DYES = ("platinum", "red", "pink", "violet", "blue", "teal", "green")
LIPSTICKS = {"lips": "#e2606c", "pout": "#c83c5c"}

# skin, jaw, hairstyle, hair colour, eyes, iris, brows, nose, mouth, marks; then any beard and extras.
GROUPS = {
    "p1": """
        bronze    oval   waves     black    round  brown  arched button  grin  plain
        fair      heart  spiky     ginger   keen   green  angry  pointed cocky freckles
        peach     round  mullet    blond    merry  blue   raised bulb    gap   blush      moustache
        sand      long   sidepart  black    almond dark   flat   button  smile plain      glasses
        umber     square flattop   black    keen   dark   flat   broad   beam  cheekbones tuft
        olive     heavy  topknot   espresso fierce hazel  bushy  hook    grin  plain      big
        tan       chisel quiff     brown    calm   ice    arched pointed smirk cheekbones stubble stud
        ebony     square afro      black    keen   amber  angry  broad   grin  plain      goatee goldband
    """,
    "p1Female": """
        peach     heart  ponytail  brown    round  green  fine   dainty  grin  blush
        brown     round  puffs     black    wide   brown  fine   button  laugh blush      stud
        porcelain oval   bob       red      keen   blue   sharp  dainty  cocky mole
        fair      round  plaits    ginger   merry  green  fine   button  beam  freckles
        tan       oval   highpony  blond    keen   hazel  sharp  dainty  grin  plain      tealband
        sand      heart  twinbuns  black    almond dark   fine   dainty  smile blush
        umber     oval   boxbraids violet   almond amber  sharp  button  beam  plain      hoop
        bronze    heart  ringlets  auburn   keen   brown  sharp  dainty  pout  cheekbones goldband
    """,
    "p1Backup": """
        olive     long   mop       espresso wide   brown  raised bulb    gap   plain      plaster
        porcelain round  bowl      honey    round  blue   raised button  laugh freckles   goggles
        brown     oval   twists    espresso calm   dark   flat   broad   smile plain
        peach     chisel mohawk    green    fierce grey   angry  pointed grit  scar       stud
        tan       heart  surfer    blond    merry  blue   arched pointed beam  plain      stubble
        ebony     heavy  bald      black    fierce dark   bushy  broad   cocky plain      full whiteband
        bronze    long   cornrows  black    keen   amber  arched button  smirk cheekbones strap stud
        fair      square slick     grey     keen   ice    bushy  hook    stern lined      horseshoe
    """,
    "p1BackupFemale": """
        sand      round  pigtails  pink     wide   brown  fine   dainty  gap   blush
        fair      heart  pixie     black    round  grey   sharp  dainty  smirk plain      redglasses
        ebony     oval   puff      espresso merry  dark   fine   button  grin  plain      pinkband hoop
        olive     oval   braidcrown teal    almond brown  fine   dainty  beam  blush
        porcelain oval   plait     platinum keen   ice    sharp  pointed lips  freckles
        tan       round  bun       espresso round  hazel  arched button  laugh mole       stud
        peach     heart  undercut  blue     fierce violet sharp  dainty  cocky plain      paint stud
        brown     heart  wavy      honey    calm   green  sharp  button  pout  cheekbones hoop
    """,
    "p2": """
        umber     round  buzz      black    round  dark   flat   broad   laugh plain
        fair      square crew      blond    fierce blue   angry  button  grit  plain      paint
        brown     oval   frohawk   red      keen   brown  angry  broad   cocky plain      stud
        peach     heavy  horseshoe grey     calm   grey   bushy  bulb    stern lined      moustache
        ebony     long   locs      espresso calm   dark   arched broad   beam  plain      tuft
        sand      heart  spiky     black    almond dark   angry  button  smirk plain      bandana
        porcelain long   curls     ginger   wide   green  raised pointed gap   freckles
        bronze    chisel hightop   black    keen   brown  flat   broad   grin  plain      shades
        olive     square slick     black    calm   brown  bushy  hook    cocky cheekbones goatee
        fair      heavy  bald      auburn   fierce green  bushy  bulb    shout scar       big
        tan       oval   mop       teal     keen   amber  flat   button  grin  plain
        umber     heart  pineapple honey    merry  brown  arched broad   laugh plain      stud
        peach     chisel quiff     black    calm   blue   arched pointed smirk plain      chops
        brown     heavy  waves     grey     calm   dark   flat   broad   smile lined      full bluegoggles
        tan       oval   fade      espresso round  brown  flat   button  beam  plain      redband
        porcelain heart  sidepart  platinum fierce ice    sharp  pointed stern cheekbones
        bronze    round  afro      auburn   wide   hazel  raised bulb    grin  plain      roundglasses
        sand      square topknot   black    fierce dark   angry  button  stern scar       tuft
        fair      long   surfer    brown    calm   green  flat   hook    smile plain      full
        ebony     chisel mohawk    platinum keen   amber  angry  broad   grit  plain      strap
        olive     round  bowl      black    merry  dark   bushy  bulb    beam  blush
        peach     square mullet    auburn   keen   hazel  angry  hook    cocky plain      horseshoe bluebandana
        umber     oval   twists    red      wide   dark   arched broad   shout plain      stubble
        porcelain square flattop   ginger   fierce grey   flat   button  smirk freckles   plaster
        brown     square cornrows  espresso fierce brown  angry  broad   stern plain      goatee blueband
        tan       long   bald      white    merry  brown  bushy  hook    grin  lined      goatee glasses
    """,
    "p2Female": """
        fair      oval   highpony  auburn   keen   green  sharp  dainty  smirk freckles
        umber     round  afro      espresso round  dark   fine   button  beam  plain      hoop
        sand      heart  wedge     black    almond dark   sharp  dainty  pout  plain
        peach     round  pigtails  blond    merry  blue   fine   button  laugh blush
        bronze    oval   plait     black    keen   brown  arched pointed grin  plain      redband
        porcelain heart  pixie     pink     wide   grey   fine   dainty  grin  blush      stud
        ebony     heart  boxbraids black    calm   dark   sharp  button  lips  cheekbones whiteband
        olive     oval   wavy      espresso almond hazel  sharp  pointed cocky mole
        fair      square braidcrown honey   fierce ice    angry  button  grit  plain      paint
        brown     oval   bun       black    round  brown  fine   button  smile plain      roundglasses
        tan       heart  undercut  platinum keen   amber  sharp  dainty  smirk plain      hoop
        porcelain oval   long      black    calm   violet sharp  dainty  pout  plain
        umber     heart  puffs     red      keen   brown  sharp  button  cocky plain
        peach     oval   ringlets  ginger   round  green  fine   dainty  gap   freckles
        bronze    round  ponytail  espresso merry  dark   arched button  grin  blush      blueband
        sand      round  bob       blue     wide   dark   fine   dainty  shout blush
        brown     oval   twists    violet   keen   dark   sharp  button  smile plain
        fair      long   lowbun    grey     calm   blue   sharp  pointed lips  lined      glasses
        ebony     oval   fade      blond    almond dark   fine   button  beam  cheekbones hoop
        olive     heart  twinbuns  green    keen   hazel  sharp  dainty  laugh plain      plaster
        tan       oval   plaits    black    fierce brown  angry  button  stern plain      bandana
        porcelain round  ponytail  platinum round  ice    fine   dainty  beam  blush      bluegoggles
        umber     oval   locs      auburn   merry  amber  fine   button  grin  plain      stud
        peach     heart  long      honey    keen   blue   sharp  dainty  cocky plain      shades
        brown     round  puff      pink     wide   brown  fine   button  lips  blush      stud
        sand      oval   mohawk    violet   fierce grey   sharp  dainty  grit  mole       hoop
    """,
}


class Sprites:
    """Draws each distinct layer once and remembers it under its asset name."""

    def __init__(self):
        self.pictures = {}

    def get(self, folder, name_parts, draw, *args):
        name = f"figure/{folder}/" + "-".join(part for part in name_parts if part)
        if name not in self.pictures:
            self.pictures[name] = draw(*args)
        return name if self.pictures[name] else ""


def _look(row, female, sprites):
    skin, jaw, style, colour, eyes, iris, brows, nose, mouth, marks, *rest = row.split()
    extras = [word for word in rest if word in faces.EXTRAS]
    beard = next((word for word in rest if word not in faces.EXTRAS), "")
    return {
        "hairBehind": sprites.get("hair-behind", [style], hair.behind, style),
        "head": sprites.get("head", [jaw], faces.head, jaw),
        "headOutline": sprites.get("outline", [jaw, eyes], faces.outline, jaw, eyes),
        "mouth": sprites.get("mouth", [mouth], faces.MOUTHS[mouth]),
        "face": sprites.get("face", [marks], faces.MARKS[marks]),
        "hair": sprites.get("hair", [style], hair.front, style),
        "eyes": sprites.get("eyes", [eyes], faces.irises, eyes),
        "nose": sprites.get("nose", [nose, eyes, female and "lashes", *extras], faces.nose, nose, eyes, female, extras),
        "brows": sprites.get("brows", [brows, beard, beard and jaw], faces.brows, brows, beard, jaw),
        "skinTone": SKINS[skin],
        "headColor": SKINS[skin],
        "mouthColor": LIPSTICKS.get(mouth, "#ffffff"),
        "hairColor": HAIRS[colour],
        "eyesColor": IRISES[iris],
        "browsColor": HAIRS["espresso" if colour in DYES else colour],
    }


def build():
    """The look tables and the head sprites they name."""
    sprites = Sprites()
    tables = {group: [_look(row, group.endswith("Female"), sprites) for row in rows.strip().splitlines()]
              for group, rows in GROUPS.items()}
    tables["hats"] = ["", sprites.get("hat", ["holiday"], faces.holiday_hat)]
    for key, palette in (("customSkinTones", SKINS), ("customHairColors", HAIRS), ("customEyesColors", IRISES)):
        tables[key] = ["#ffffff", *palette.values()]  # custom number 0 means "no custom colour"
    return tables, {name: picture for name, picture in sprites.pictures.items() if picture}
