{
  "cid": 50, "nm": "国民掷弹兵", "md": 2, "r": 2, "stairs": 1, "ft": 1, "cu": 1,
  "bh": 110, "uhr": 0.9, "bc": 20, "ucr": 0.12, "ct": 1.5, "ai": 1, "bac": 369,
  "sfn": "Volksgrenadier", "textureArray": ["Volksgrenadier"], "aw": 76, "ah": 70, "ay": 0.3, "sdn": "sfx_deploySoldier.m4a",
  "mp": {"sp": {"sfn": "VolksgrenadierMove", "ar": 0.14}},
  "fp": {"sp": {"sfn": "VolksgrenadierFire", "ar": 0.1}},
  "dp": {"sp": {"sfn": "VolksgrenadierDie", "ar": 0.15}},
  "stateArray": {
    "mta": {"bs": 1.5, "rd": {"srd": {"br": 2}}},
    "as": {"rd": {"srd": {"br": 2}}, "bt": {"abi": {"bd": 6, "udr": 0.8, "at": 0.1, "spbs": "microboom1", "sfxbs": "sfx_rifle.mp3", "sfxid": 100}}}
  }
}
