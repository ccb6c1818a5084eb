{
  "cid": 20, "nm": "四号坦克", "md": 4, "r": 4, "stairs": 2, "ft": 2, "cu": 1,
  "bh": 300, "uhr": 0.9, "bc": 340, "ucr": 0.12, "ct": 14, "ai": 1.4, "bac": 369,
  "sfn": "PanzerIV", "textureArray": ["PanzerIV"], "aw": 104, "ah": 84, "ay": 0.35, "sdn": "sfx_deployTank.m4a",
  "mp": {"sp": {"sfn": "PanzerIVMove", "ar": 0.1}},
  "fp": {"sp": {"sfn": "PanzerIVFire", "ar": 0.1}},
  "dp": {"sp": {"sfn": "PanzerIVDie", "ar": 0.15}},
  "stateArray": {
    "mta": {"bs": 1.1, "rd": {"srd": {"br": 5, "tc": 504}}},
    "as": {"rd": {"srd": {"br": 5, "tc": 504}}, "bt": {"aba": {"bd": 50, "udr": 0.9, "at": 0.28, "sr": 0.5, "sf": "shell", "id": true, "er": 1, "py": 17, "zo": 9999998, "spbs": "boom", "sfxbs": "sfx_tankGun.mp3", "sfxid": 10}}}
  }
}
