{
  "cid": 11, "nm": "步枪兵", "md": 2, "r": 2, "stairs": 1, "ft": 1, "cu": 1,
  "bh": 70, "uhr": 0.8, "bc": 50, "ucr": 0.12, "ct": 3, "ai": 1, "bac": 369,
  "sfn": "bubing1", "textureArray": ["bubing1"], "aw": 76, "ah": 70, "ay": 0.3, "sdn": "sfx_deploySoldier.m4a",
  "mp": {"sp": {"sfn": "bubing1Move", "ar": 0.14}},
  "fp": {"sp": {"sfn": "bubing1Fire", "ar": 0.1}},
  "dp": {"sp": {"sfn": "bubing1Die", "ar": 0.15}},
  "stateArray": {
    "mta": {"bs": 1.3, "rd": {"srd": {"br": 3}}},
    "as": {"rd": {"srd": {"br": 3}}, "bt": {"abi": {"bd": 4, "udr": 0.8, "at": 0.1, "spbs": "microboom1", "sfxbs": "sfx_rifle.mp3", "sfxid": 100}}}
  }
}
