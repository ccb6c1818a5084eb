{
  "cid": 18, "nm": "机枪兵", "md": 2, "r": 3, "stairs": 2, "ft": 1, "cu": 1,
  "bh": 90, "uhr": 0.8, "bc": 80, "ucr": 0.12, "ct": 4, "ai": 0.5, "bac": 369,
  "sfn": "Infanterie", "textureArray": ["Infanterie"], "aw": 76, "ah": 70, "ay": 0.3, "sdn": "sfx_deploySoldier.m4a",
  "mp": {"sp": {"sfn": "InfanterieMove", "ar": 0.14}},
  "fp": {"sp": {"sfn": "InfanterieFire", "ar": 0.1}},
  "dp": {"sp": {"sfn": "InfanterieDie", "ar": 0.15}},
  "stateArray": {
    "mta": {"bs": 1, "rd": {"srd": {"br": 4}}},
    "as": {"rd": {"srd": {"br": 4}}, "bt": {"abi": {"bd": 14, "udr": 0.8, "at": 0.1, "spbs": "microboom1", "sfxbs": "sfx_machineGun.mp3", "sfxid": 1000, "sr": 0.5}}}
  }
}
